// Runs a dialog from an empty template in memory; its window is sized and placed from a layout.
#include "frontend/win32/modal_dialog.h"

#include <objbase.h>

#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

// A fixed single-line frame, a title with the close box only.
constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// No controls, no menu, the default class and an empty title: the dialog makes the rest.
struct alignas(DWORD) EmptyTemplate {
    DLGTEMPLATE head{dialog_style, 0, 0, 0, 0, 0, 0};
    WORD menu = 0;
    WORD window_class = 0;
    WORD title = 0;
};

// The calling thread in a COM apartment of its own for as long as this lives, where it was in none.
class ComApartment {
public:
    ComApartment() : joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (joined)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined;  // every successful join, even of an apartment the thread was in, is left once
};

}  // namespace

void ModalDialog::run(HWND owner)
{
    static const EmptyTemplate empty;
    const ComApartment apartment;  // screen readers ask for the controls' names through COM
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.head, owner, procedure, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ModalDialog::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lparam);
        reinterpret_cast<ModalDialog*>(lparam)->window = window;
    }
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    return dialog ? dialog->handle_message(message, wparam, lparam) : FALSE;
}

void ModalDialog::lay_out(LayoutWindows& controls, const WindowLayout& layout, bool has_menu)
{
    const UINT dpi = GetDpiForWindow(window);
    controls.place(dpi);
    fit_to(layout, dpi, has_menu);
}

void ModalDialog::follow_dpi(LayoutWindows& controls, const WindowLayout& layout, bool has_menu, WPARAM wparam,
                             LPARAM lparam)
{
    const RECT suggested = *reinterpret_cast<const RECT*>(lparam);
    controls.place(LOWORD(wparam));
    fit_to(layout, LOWORD(wparam), has_menu);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ModalDialog::fit_to(const WindowLayout& layout, UINT dpi, bool has_menu)
{
    const int width = twips_to_pixels(layout.client_width, dpi);
    const int height = twips_to_pixels(layout.client_height, dpi);
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), has_menu,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more than the one line the estimate allows for.
    RECT client;
    GetClientRect(window, &client);
    RECT outside;
    GetWindowRect(window, &outside);
    SetWindowPos(window, nullptr, 0, 0, outside.right - outside.left + width - client.right,
                 outside.bottom - outside.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The client area's corner at its place from the top-left corner of the primary screen.
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    GetWindowRect(window, &outside);
    SetWindowPos(window, nullptr, twips_to_pixels(layout.client_left, dpi) - (corner.x - outside.left),
                 twips_to_pixels(layout.client_top, dpi) - (corner.y - outside.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tavscr
