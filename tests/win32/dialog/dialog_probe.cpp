// Reads a shown dialog of tavscr.scr back: where its client area lies on the screen, where its
// close box is, and whether every control lies at its layout table's rectangle.
//   dialog_probe.exe form3|form2 [DPI]  prints "client X Y", "close X Y" and one line per control
//                                       that is misplaced or missing, at 96 dpi unless given one
//                                       at which every place in twips is a whole number of pixels;
//                                       exits 1 when any is; form3 adds "tab NAME..." from Command1,
//                                       in the order Tab takes
//   dialog_probe.exe message        prints the text of the message box over the settings dialog
//   dialog_probe.exe shows NAME...  prints "NAME VALUE" for each control of the settings dialog
//                                   named: a scroll bar's thumb, any other control's text
//   dialog_probe.exe names          prints "NAME<TAB>ACCESSIBLE NAME" for each scroll bar, text field,
//                                   option button and check box of the settings dialog, as a screen
//                                   reader reads it through MSAA
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/dialog/catalogue.h"
#include "core/dialog/form2_layout.h"
#include "core/dialog/form3_layout.h"
#include "frontend/win32/control_ids.h"
#include "frontend/win32/user_language.h"
#include "frontend/win32/wide_text.h"
#include "platform/win32/system_error.h"

namespace {

using namespace tavscr;

constexpr int twips_per_inch = 1440;

// The tables' places are multiples of 15 twips: whole pixels at 96 dpi and 192 dpi.
int pixels(int twips, int dpi)
{
    return twips * dpi / twips_per_inch;
}

RECT expected_rect(std::span<const LayoutControl> layout, const LayoutControl& control, int dpi)
{
    TwipsRect at = control.rect;
    for (const LayoutControl& parent : layout)
        if (!control.parent.empty() && parent.name == control.parent) {
            at.left += parent.rect.left;
            at.top += parent.rect.top;
        }
    const int bottom = control.kind == ControlKind::line ? pixels(at.top, dpi) + 1 : pixels(at.top + at.height, dpi);
    return {pixels(at.left, dpi), pixels(at.top, dpi), pixels(at.left + at.width, dpi), bottom};
}

// Misplaced or missing controls, each printed; the client area's size counts as one too.
int misplaced(HWND dialog, const WindowLayout& window, std::span<const LayoutControl> layout, int first_id, int dpi)
{
    int wrong = 0;
    RECT client;
    GetClientRect(dialog, &client);
    if (client.right != pixels(window.client_width, dpi) || client.bottom != pixels(window.client_height, dpi)) {
        std::printf("client area %ldx%ld\n", client.right, client.bottom);
        ++wrong;
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        HWND control = GetDlgItem(dialog, first_id + static_cast<int>(i));
        const std::string name(layout[i].name);
        if (!control) {
            std::printf("%s missing\n", name.c_str());
            ++wrong;
            continue;
        }
        RECT at;
        GetWindowRect(control, &at);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&at), 2);
        const RECT expected = expected_rect(layout, layout[i], dpi);
        if (!EqualRect(&at, &expected)) {
            std::printf("%s at %ld,%ld-%ld,%ld, not %ld,%ld-%ld,%ld\n", name.c_str(), at.left, at.top, at.right,
                        at.bottom, expected.left, expected.top, expected.right, expected.bottom);
            ++wrong;
        }
    }
    return wrong;
}

// The controls that Tab reaches, from the first one on; the dialog manager walks them this way.
void print_tab_order(HWND dialog, std::span<const LayoutControl> layout, int first_id)
{
    std::printf("tab");
    HWND first = GetDlgItem(dialog, first_id + static_cast<int>(form3_index(form3_tab_order.front())));
    HWND control = first;
    do {
        const int index = GetDlgCtrlID(control) - first_id;
        std::printf(" %s", index >= 0 && index < static_cast<int>(layout.size())
                               ? std::string(layout[static_cast<std::size_t>(index)].name).c_str()
                               : "?");
        control = GetNextDlgTabItem(dialog, control, FALSE);
    } while (control && control != first);
    std::printf("\n");
}

// A window's title as this process's user reads it, as the program's own does.
std::wstring title_of(const WindowLayout& window)
{
    return wide_from_utf8(translated(window.caption, user_language()));
}

}  // namespace

// A message box is a dialog of the system's class without a menu, unlike the settings dialog.
int print_message_box()
{
    const std::wstring caption = title_of(form3_window);
    for (HWND box = FindWindowW(L"#32770", caption.c_str()); box;
         box = FindWindowExW(nullptr, box, L"#32770", caption.c_str())) {
        if (GetMenu(box))
            continue;
        HWND text = GetDlgItem(box, 0xFFFF);  // the static that holds a message box's text
        std::printf("%s\n", window_text(text).c_str());
        return 0;
    }
    std::printf("no message box\n");
    return 1;
}

int print_shown_values(std::span<wchar_t*> names)
{
    HWND dialog = FindWindowW(nullptr, title_of(form3_window).c_str());
    if (!dialog) {
        std::printf("no window\n");
        return 1;
    }
    for (const wchar_t* wide_name : names) {
        const std::string name = utf8_from_wide(wide_name);
        const std::size_t index = form3_index(name);
        HWND control = GetDlgItem(dialog, id_at<Form3Id>(index));
        if (form3_controls()[index].kind == ControlKind::scroll_bar)
            std::printf("%s %d\n", name.c_str(), GetScrollPos(control, SB_CTL));
        else
            std::printf("%s %s\n", name.c_str(), window_text(control).c_str());
    }
    return 0;
}

std::string accessible_name_of(HWND control)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text;
    if (accessible->get_accName(self, &name) == S_OK && name)
        text = utf8_from_wide(std::wstring_view(name, SysStringLen(name)));
    SysFreeString(name);
    accessible->Release();
    return text;
}

int print_accessible_names()
{
    HWND dialog = FindWindowW(nullptr, title_of(form3_window).c_str());
    if (!dialog) {
        std::printf("no window\n");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::span<const LayoutControl> layout = form3_controls();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ControlKind kind = layout[i].kind;
        if (kind != ControlKind::scroll_bar && kind != ControlKind::text_field && kind != ControlKind::option_button &&
            kind != ControlKind::check_box)
            continue;
        const std::string name = accessible_name_of(GetDlgItem(dialog, id_at<Form3Id>(i)));
        std::printf("%s\t%s\n", std::string(layout[i].name).c_str(), name.c_str());
    }
    CoUninitialize();
    return 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wstring_view(argv[1]) == L"message")
        return print_message_box();
    if (argc > 1 && std::wstring_view(argv[1]) == L"shows")
        return print_shown_values(std::span(argv + 2, argv + argc));
    if (argc > 1 && std::wstring_view(argv[1]) == L"names")
        return print_accessible_names();
    const bool form2 = argc > 1 && std::wstring_view(argv[1]) == L"form2";
    const WindowLayout& window = form2 ? form2_window : form3_window;
    HWND dialog = FindWindowW(nullptr, title_of(window).c_str());
    if (!dialog) {
        std::printf("no window\n");
        return 1;
    }
    POINT corner{0, 0};
    ClientToScreen(dialog, &corner);
    std::printf("client %ld %ld\n", corner.x, corner.y);
    TITLEBARINFO title{};
    title.cbSize = sizeof title;
    GetTitleBarInfo(dialog, &title);
    // The close box is the title bar's last button.
    const RECT& bar = title.rcTitleBar;
    std::printf("close %ld %ld\n", bar.right - GetSystemMetrics(SM_CXSIZE) / 2, (bar.top + bar.bottom) / 2);
    const int dpi = argc > 2 ? std::stoi(argv[2]) : 96;
    const int wrong = form2 ? misplaced(dialog, window, form2_controls(), id_at<Form2Id>(0), dpi)
                            : misplaced(dialog, window, form3_controls(), id_at<Form3Id>(0), dpi);
    if (!form2)
        print_tab_order(dialog, form3_controls(), id_at<Form3Id>(0));
    std::fflush(stdout);
    return wrong == 0 ? 0 : 1;
}
