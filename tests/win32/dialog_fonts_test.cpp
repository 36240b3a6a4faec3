// The Wine prefix of the tests gives the dialog fonts of Japanese Windows a font with Japanese glyphs.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

struct Face {
    const wchar_t* name;
    const char* label;
};

// A dialog's font asks for no character set; Wine's fallback for an unknown face then has no
// Japanese glyphs. Glyph indices come from the selected font alone, never from a linked one.
bool has_every_glyph(const wchar_t* face, std::wstring_view text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD mapped = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                          GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return mapped == text.size() && std::ranges::find(glyphs, WORD{0xffff}) == glyphs.end();
}

TEST(DialogFonts, JapaneseFacesShowJapaneseText)
{
    constexpr Face faces[] = {
        {L"MS Shell Dlg", "MS Shell Dlg"},
        {L"MS Shell Dlg 2", "MS Shell Dlg 2"},
        {L"MS Gothic", "MS Gothic"},
        {L"MS UI Gothic", "MS UI Gothic"},
        {L"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af", "MS Gothic in Japanese"},
    };
    constexpr std::wstring_view caption = L"\x30bf\x30dc\x30ea\x30f3\x306e\x52d5\x4f5c\x74b0\x5883";
    for (const Face& face : faces)
        EXPECT_TRUE(has_every_glyph(face.name, caption)) << face.label;
}

}  // namespace
