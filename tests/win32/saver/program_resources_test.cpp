// tavscr.scr's resources: the name Windows' list of screen savers shows, the icon, the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

// The built program, as Wine sees the Unix path of the build.
const std::wstring program = L"Z:" TAVSCR_PROGRAM;

const LPCWSTR icon_type = MAKEINTRESOURCEW(3);         // RT_ICON
const LPCWSTR icon_group_type = MAKEINTRESOURCEW(14);  // RT_GROUP_ICON

// An icon group: this header, then one entry per size, each naming the icon resource that holds it.
#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct IconGroupEntry {
    BYTE width;  // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits_per_pixel;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

int pixels_of(const IconGroupEntry& entry)
{
    return entry.width == 0 ? 256 : entry.width;
}

std::span<const BYTE> resource(HMODULE module, WORD id, LPCWSTR type)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!found)
        return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

std::vector<IconGroupEntry> icon_entries(HMODULE module, WORD group_id)
{
    const std::span<const BYTE> group = resource(module, group_id, icon_group_type);
    IconGroupHeader header{};
    if (group.size() < sizeof header)
        return {};
    std::memcpy(&header, group.data(), sizeof header);
    std::vector<IconGroupEntry> entries(std::min<std::size_t>(header.count, (group.size() - sizeof header) /
                                                                                 sizeof(IconGroupEntry)));
    std::memcpy(entries.data(), group.data() + sizeof header, entries.size() * sizeof(IconGroupEntry));
    return entries;
}

// An icon as Windows draws it at its own size over magenta: size x size pixels from the top row down.
std::vector<DWORD> drawn(std::span<const BYTE> icon_data, int size)
{
    HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(icon_data.data()), static_cast<DWORD>(icon_data.size()),
                                          TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
    if (!icon)
        return {};
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, canvas);
    std::vector<DWORD> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0xFF00FF);
    std::memcpy(bits, pixels.data(), pixels.size() * sizeof(DWORD));
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    DestroyIcon(icon);
    return pixels;
}

// Drawing an icon with an alpha channel writes the canvas's alpha byte too.
DWORD colour(DWORD pixel)
{
    return pixel & 0xFFFFFF;
}

class ProgramResources : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot open the program, error " << GetLastError();
    }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
    }

    std::span<const BYTE> icon_data(const IconGroupEntry& entry) const
    {
        return resource(module, entry.id, icon_type);
    }

    HMODULE module = nullptr;
};

TEST_F(ProgramResources, StringOneIsTheSaversName)
{
    wchar_t name[32] = {};
    ASSERT_GT(LoadStringW(module, 1, name, 32), 0);
    EXPECT_EQ(std::wstring(name), L"タボリン");
}

TEST_F(ProgramResources, HasIconOneAndAManifest)
{
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), icon_group_type), nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);  // RT_MANIFEST
}

TEST_F(ProgramResources, IconOneHasWindowsSizesTheLargestAsPng)
{
    constexpr std::array<BYTE, 8> png_signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<int> sizes;
    for (const IconGroupEntry& entry : icon_entries(module, 1)) {
        const int size = pixels_of(entry);
        sizes.push_back(size);
        const std::span<const BYTE> data = icon_data(entry);
        ASSERT_EQ(data.size(), entry.bytes) << size;
        const bool png = data.size() >= png_signature.size() &&
                         std::equal(png_signature.begin(), png_signature.end(), data.begin());
        EXPECT_EQ(png, size == 256) << size;
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

// Pixel art scaled without smoothing, as the Linux icons are: every pixel of every size is a copy of
// one of the 32x32 picture's pixels that it covers.
TEST_F(ProgramResources, EveryIconSizeIsThePictureScaledWithoutSmoothing)
{
    constexpr int source_size = 32;
    const std::vector<IconGroupEntry> entries = icon_entries(module, 1);
    const auto source_entry =
        std::ranges::find_if(entries, [](const IconGroupEntry& entry) { return pixels_of(entry) == source_size; });
    ASSERT_NE(source_entry, entries.end());
    const std::vector<DWORD> source = drawn(icon_data(*source_entry), source_size);
    ASSERT_EQ(source.size(), std::size_t{source_size * source_size});
    const auto copies_a_covered_pixel = [&source](DWORD pixel, int x, int y, int size) {
        // The source pixels that the target pixel's square overlaps, ends rounded outwards.
        const auto first = [size](int at) { return at * source_size / size; };
        const auto last = [size](int at) { return ((at + 1) * source_size - 1) / size; };
        for (int source_y = first(y); source_y <= last(y); ++source_y)
            for (int source_x = first(x); source_x <= last(x); ++source_x)
                if (colour(source[static_cast<std::size_t>(source_y * source_size + source_x)]) == colour(pixel))
                    return true;
        return false;
    };
    for (const IconGroupEntry& entry : entries) {
        const int size = pixels_of(entry);
        const std::vector<DWORD> scaled = drawn(icon_data(entry), size);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(size * size)) << size;
        int unlike = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                unlike += !copies_a_covered_pixel(scaled[static_cast<std::size_t>(y * size + x)], x, y, size);
        EXPECT_EQ(unlike, 0) << "pixels that copy none of the picture's under them, at " << size << "x" << size;
    }
}

}  // namespace
