// The About box in Win32: made from its layout table; OK, Enter, Esc and the close box close it.
#include "frontend/win32/form2_dialog.h"

#include "core/dialog/catalogue.h"
#include "core/dialog/form2_layout.h"
#include "frontend/win32/control_ids.h"
#include "frontend/win32/wide_text.h"

namespace tavscr {

INT_PTR Form2Dialog::handle_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowTextW(window, wide_from_utf8(translated(form2_window.caption, language)).c_str());
        controls.emplace(window, form2_controls(language), id_at<Form2Id>(0));
        lay_out(*controls, form2_window, false);
        HWND Command1 = controls->named("Command1");
        SetWindowLongPtrW(Command1, GWL_STYLE, GetWindowLongPtrW(Command1, GWL_STYLE) | WS_TABSTOP);
        SendMessageW(window, DM_SETDEFID, static_cast<WPARAM>(Form2Id::Command1), 0);
        SetFocus(Command1);
        return FALSE;  // the focus is set
    }
    case WM_DPICHANGED:
        follow_dpi(*controls, form2_window, false, wparam, lparam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == static_cast<int>(Form2Id::Command1) || LOWORD(wparam) == IDCANCEL)
            EndDialog(window, IDOK);
        return TRUE;
    case WM_CLOSE:
        EndDialog(window, IDOK);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace tavscr
