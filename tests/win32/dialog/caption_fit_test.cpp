// The English captions of the Win32 dialog and About box within their controls, measured with the
// fonts the dialog gives them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/dialog/form2_layout.h"
#include "core/dialog/form3_layout.h"
#include "core/saver_rules/twips_pixels.h"
#include "frontend/win32/dialog_fonts.h"
#include "frontend/win32/wide_text.h"

namespace tavscr {
namespace {

constexpr UINT dpi = 96;

// What a caption needs beyond its control's rectangle; empty when it fits.
std::string overflow(HDC dc, const LayoutControl& control)
{
    const std::wstring caption = with_crlf(wide_from_utf8(control.caption));
    const int width = twips_to_pixels(control.rect.width, dpi);
    const int height = twips_to_pixels(control.rect.height, dpi);
    // A push button draws its caption inside its raised edge and the focus rectangle within it.
    const int margins = control.kind == ControlKind::push_button ? 4 * GetSystemMetrics(SM_CXEDGE) : 0;
    RECT needed{0, 0, width - margins, 0};
    if (control.wraps) {
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
                  DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    } else {
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        needed = {0, 0, extent.cx, extent.cy};
    }
    // One line is as high as the font, whichever the language: FixedSys's is taller than its label
    // in Japanese too. Lines that wrap must fit in the height.
    if (needed.right + margins <= width && (!control.wraps || needed.bottom <= height))
        return {};
    return std::to_string(needed.right + margins) + "x" + std::to_string(needed.bottom) + " px in " +
           std::to_string(width) + "x" + std::to_string(height);
}

TEST(EnglishCaptions, FitTheirControlsAtTheDialogsFonts)
{
    DialogFonts fonts(dpi);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int measured = 0;
    for (const auto& controls : {form3_controls(Language::english), form2_controls(Language::english)})
        for (const LayoutControl& control : controls) {
            if (control.caption.empty() || control.kind == ControlKind::text_field)
                continue;
            SelectObject(dc, fonts.font(control.face, control.points));
            EXPECT_EQ(overflow(dc, control), "") << control.name << " \"" << control.caption << "\"";
            ++measured;
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_GT(measured, 20);
}

}  // namespace
}  // namespace tavscr
