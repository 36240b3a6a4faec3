// For speed measurements: on SIGUSR1, the number of ticks so far, written to the file that
// TAVSCR_TICK_FILE names. Without that variable it does nothing at all and takes no signal.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/posix/file_descriptor.h"

namespace tavscr {

class TickReport {
public:
    TickReport();
    TickReport(const TickReport&) = delete;
    TickReport& operator=(const TickReport&) = delete;
    ~TickReport();

    int fd() const { return requests.get(); }  // readable once asked; below 0 without the variable
    // Takes the requests that came and answers them with the count.
    void write_count(std::uint64_t ticks);

private:
    std::filesystem::path path;
    FileDescriptor requests;
};

}  // namespace tavscr
