// Choosing the dialogs' faces: MS UI Gothic or MS Gothic when they show Japanese, else the system's UI font.
#include "frontend/win32/dialog_fonts.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/dialog/form3_layout.h"
#include "frontend/win32/wide_text.h"

namespace tavscr {

namespace {

constexpr double dialog_points = 9;  // what Japanese Windows gives a dialog

struct Candidate {
    const wchar_t* face;
    BYTE charset;
};

LOGFONTW font_description(const std::wstring& face, BYTE charset, double points, UINT dpi, bool bold)
{
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72));
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = charset;
    font.lfQuality = DEFAULT_QUALITY;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

// A face that Windows lacks is replaced by whatever font it finds, which may have no Japanese:
// a face counts as there when the font Windows picks for it has a glyph for every character.
bool shows_japanese(const Candidate& candidate)
{
    const std::wstring text = wide_from_utf8(form3_window.caption);
    const LOGFONTW description = font_description(candidate.face, candidate.charset, dialog_points, 96, false);
    HFONT font = CreateFontIndirectW(&description);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD mapped = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                          GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    if (mapped != text.size())
        return false;
    for (const WORD glyph : glyphs)
        if (glyph == 0xFFFF)
            return false;
    return true;
}

// The font of message boxes, which Windows sets to its Japanese UI face on a Japanese system.
std::wstring system_ui_face(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return {};
    return metrics.lfMessageFont.lfFaceName;
}

template <std::size_t n>
Candidate first_showing_japanese(const std::array<Candidate, n>& candidates, const Candidate& otherwise)
{
    for (const Candidate& candidate : candidates)
        if (shows_japanese(candidate))
            return candidate;
    return otherwise;
}

constexpr wchar_t ms_gothic_japanese[] = L"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af";  // ＭＳ ゴシック

}  // namespace

DialogFonts::DialogFonts(UINT dpi) : dpi(dpi)
{
    const std::wstring system_face = system_ui_face(dpi);
    const Candidate fallback{system_face.c_str(), DEFAULT_CHARSET};
    const Candidate ui = first_showing_japanese(
        std::array<Candidate, 2>{{{L"MS UI Gothic", SHIFTJIS_CHARSET}, {ms_gothic_japanese, SHIFTJIS_CHARSET}}},
        fallback);
    // FixedSys was the fixed-pitch face: MS Gothic is Japanese Windows' fixed-pitch one.
    const Candidate fixed = first_showing_japanese(
        std::array<Candidate, 2>{{{ms_gothic_japanese, SHIFTJIS_CHARSET}, {L"MS Gothic", SHIFTJIS_CHARSET}}}, ui);
    ui_face = ui.face;
    ui_charset = ui.charset;
    fixed_face = fixed.face;
    fixed_charset = fixed.charset;
}

HFONT DialogFonts::font(Face face, double points)
{
    const double size = points > 0 ? points : dialog_points;
    for (const Made& each : made)
        if (each.face == face && each.points == size)
            return each.font.get();
    const bool fixed = face == Face::fixedsys;
    const LOGFONTW description = font_description(fixed ? fixed_face : ui_face, fixed ? fixed_charset : ui_charset,
                                                  size, dpi, face == Face::system);
    made.push_back({face, size, FontHandle(CreateFontIndirectW(&description))});
    return made.back().font.get();
}

}  // namespace tavscr
