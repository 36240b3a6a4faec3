// Time and peak heap of one settings read from files up to the 1 MiB limit, by the shape of their bytes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>

#include "core/profile/private_profile.h"

namespace {

// Heap in use and its highest mark, kept by the replaced allocation functions below.
std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};

}  // namespace

// Counts the block's usable size, not the requested one, because operator delete gets only the
// pointer and must subtract the same amount. Memory taken by calling malloc directly stays
// uncounted.
void* operator new(std::size_t size)
{
    // malloc(0) may return null, which would be mistaken for exhausted memory here.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = heap_in_use += malloc_usable_size(block);
    std::size_t peak = heap_peak;
    // A failed exchange reloads peak, so the loop ends once this thread or another has set a mark
    // of at least now.
    while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void operator delete(void* block) noexcept
{
    if (block != nullptr) {
        heap_in_use -= malloc_usable_size(block);
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace tavscr {
namespace {

// One line holds everything; line ends alone are the most lines a file of that size can have.
enum class Shape { one_line, line_ends_only, binary };

std::string file_bytes(Shape shape, std::size_t size)
{
    std::string bytes = "[Control]\nmax_n=007";
    switch (shape) {
    case Shape::one_line:
        // The filler continues the max_n value, so the second line runs to the end of the file.
        bytes.resize(size, 'x');
        break;
    case Shape::line_ends_only:
        bytes.resize(size, '\n');
        break;
    case Shape::binary: {
        // The fixed seed gives the same bytes on every run, so results can be compared.
        std::mt19937 random(1);
        std::uniform_int_distribution<int> byte(0, 255);
        bytes += '\n';
        while (bytes.size() < size) {
            bytes += static_cast<char>(byte(random));
        }
        break;
    }
    }
    bytes.resize(size);
    return bytes;
}

void read_setting(benchmark::State& state, Shape shape)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const QTemporaryDir temp;
    const std::filesystem::path ini = std::filesystem::path(temp.path().toStdString()) / "tavscr.ini";
    {
        // The inner scope frees this string before the baseline is read; otherwise its size would
        // hide part of the read's own use.
        const std::string bytes = file_bytes(shape, size);
        std::ofstream(ini, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::size_t heap_before = heap_in_use;
    // Building the contents has already raised the mark, so it restarts from the baseline.
    heap_peak = heap_before;
    for (auto _ : state) {
        benchmark::DoNotOptimize(get_private_profile_string("Control", "max_n", "010", 4, ini));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    // The highest mark over all iterations, not a sum: 2 MiB above the baseline for a 1 MiB file
    // gives 2.0.
    state.counters["peak_heap_per_file_byte"] =
        static_cast<double>(heap_peak - heap_before) / static_cast<double>(size);
}

constexpr std::int64_t smallest = 16 * 1024;
constexpr std::int64_t largest = 1024 * 1024;

// Range steps through powers of 8 between its ends: 16, 32 and 256 KiB, then 1 MiB.
BENCHMARK_CAPTURE(read_setting, one_line, Shape::one_line)->Range(smallest, largest)->Complexity();
BENCHMARK_CAPTURE(read_setting, line_ends_only, Shape::line_ends_only)->Range(smallest, largest)->Complexity();
BENCHMARK_CAPTURE(read_setting, binary, Shape::binary)->Range(smallest, largest)->Complexity();

}  // namespace
}  // namespace tavscr
