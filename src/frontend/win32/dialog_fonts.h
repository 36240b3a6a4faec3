// The dialogs' fonts at one resolution: the Japanese dialog faces where Windows has them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/dialog/layout_control.h"
#include "frontend/win32/gdi_object.h"

namespace tavscr {

class DialogFonts {
public:
    explicit DialogFonts(UINT dpi);

    // points 0: the dialog font's own size. "System" is the dialog face in bold.
    HFONT font(Face face, double points);

private:
    struct Made {
        Face face;
        double points;
        FontHandle font;
    };

    UINT dpi;
    std::wstring ui_face;
    BYTE ui_charset = DEFAULT_CHARSET;
    std::wstring fixed_face;
    BYTE fixed_charset = DEFAULT_CHARSET;
    std::vector<Made> made;
};

}  // namespace tavscr
