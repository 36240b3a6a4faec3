// A modal Win32 dialog without a resource: the system's dialog manager, controls made by the dialog.
#pragma once

#include <windows.h>

#include "core/dialog/layout_control.h"
#include "frontend/win32/layout_windows.h"

namespace tavscr {

class ModalDialog {
public:
    virtual ~ModalDialog() = default;

    // Until the dialog ends; the owner, when there is one, takes no input meanwhile.
    void run(HWND owner);

protected:
    // As a dialog procedure answers; WM_INITDIALOG comes with window already set.
    virtual INT_PTR handle_message(UINT message, WPARAM wparam, LPARAM lparam) = 0;

    // The controls and the client area at the layout's sizes and place, at the window's resolution.
    void lay_out(LayoutWindows& controls, const WindowLayout& layout, bool has_menu);
    // The same at a monitor's new resolution, where Windows suggests.
    void follow_dpi(LayoutWindows& controls, const WindowLayout& layout, bool has_menu, WPARAM wparam,
                    LPARAM lparam);

    HWND window = nullptr;

private:
    void fit_to(const WindowLayout& layout, UINT dpi, bool has_menu);

    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

}  // namespace tavscr
