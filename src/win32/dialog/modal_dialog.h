// A modal Win32 dialog without a resource: the system's dialog manager, controls made by the dialog.
#pragma once

#include <windows.h>

#include "dialog/layout_control.h"

namespace tavscr {

class ModalDialog {
public:
    virtual ~ModalDialog() = default;

    // Until the dialog ends; the owner, when there is one, takes no input meanwhile.
    void run(HWND owner);

protected:
    // As a dialog procedure answers; WM_INITDIALOG comes with window already set.
    virtual INT_PTR handle_message(UINT message, WPARAM wparam, LPARAM lparam) = 0;

    // The window's client area at the layout's size and place, at dpi.
    void fit_to(const WindowLayout& layout, UINT dpi, bool has_menu);

    HWND window = nullptr;

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

}  // namespace tavscr
