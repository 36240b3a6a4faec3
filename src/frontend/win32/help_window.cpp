// The help window: a read-only edit control over the whole window, placed by the help window's rules.
#include "frontend/win32/help_window.h"

#include "core/dialog/catalogue.h"
#include "core/dialog/help_content.h"
#include "core/dialog/help_placement.h"
#include "frontend/win32/wide_text.h"
#include "platform/win32/regular_file.h"
#include "platform/win32/system_error.h"

namespace tavscr {

namespace {

// Shows the help text in a top-level window whose client area one edit control fills.
// HelpWindow::open is the entry: it calls create when no live window exists, then reads the help
// file again and replaces the edit control's text, so an open window also gets the current
// contents. create registers the class, has frame_beside work out the position and makes the edit
// control, which procedure then keeps at the size of the client area.
constexpr wchar_t class_name[] = L"tavscr help";
constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;

// Markdown shows as the text it is: the edit control formats nothing.
std::wstring help_text(const std::filesystem::path& help_path, Language language)
{
    const RegularFile file = read_regular_file(help_path, max_help_bytes);
    // Only a failed read has a reason to give; for every other status help_content gets an empty
    // string and decides from the status.
    const std::string reason = file.status == RegularFile::Status::failed ? file.reason() : std::string();
    const HelpContent help = help_content(help_read(file.status), file.bytes, utf8_of(help_path), language, reason);
    return with_crlf(wide_from_utf8(help.text));
}

ScreenBox box_of(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Beside the owner, within the free area of the owner's monitor, at the owner's resolution.
RECT frame_beside(HWND owner)
{
    const UINT dpi = GetDpiForWindow(owner);
    RECT frame{0, 0, 0, 0};
    // Growing an empty rectangle leaves just the frame's thickness, negative at the left and top:
    // {-8, -31, 8, 8} means margins of 8, 31, 8 and 8, hence the changed signs below.
    AdjustWindowRectExForDpi(&frame, window_style, FALSE, 0, dpi);
    RECT owner_frame;
    GetWindowRect(owner, &owner_frame);
    POINT owner_inside{0, 0};
    ClientToScreen(owner, &owner_inside);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    // The help sizes are for 96 dpi, so at 144 dpi a width of 400 becomes 600.
    const HelpPlacement place =
        help_placement(box_of(owner_frame), owner_inside.y, {-frame.left, -frame.top, frame.right, frame.bottom},
                       box_of(monitor.rcWork), MulDiv(help_width, static_cast<int>(dpi), 96),
                       MulDiv(help_height, static_cast<int>(dpi), 96));
    // The width and height placed are the client area's, so both sides of the frame are added: 600
    // with margins of 8 gives a window 616 wide.
    return {place.frame_left, place.frame_top, place.frame_left + place.width + frame.right - frame.left,
            place.frame_top + place.height + frame.bottom - frame.top};
}

}  // namespace

void HelpWindow::create(HWND owner, Language language)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);  // fails harmlessly once it is registered

    const RECT at = frame_beside(owner);
    const std::wstring title = wide_from_utf8(translated(help_window_title, language));
    window = CreateWindowExW(0, class_name, title.c_str(), window_style, at.left, at.top,
                             at.right - at.left, at.bottom - at.top, owner, nullptr, instance, nullptr);
    text = CreateWindowExW(0, L"EDIT", L"",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
                           0, 0, window, nullptr, instance, nullptr);
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
    // The control does not own its font, so the fonts are kept in a member. Replacing an earlier
    // set is possible here because the control that used it has gone with its window.
    fonts.emplace(GetDpiForWindow(window));
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->font(Face::dialog, 0)), FALSE);
    RECT inside;
    GetClientRect(window, &inside);
    MoveWindow(text, 0, 0, inside.right, inside.bottom, FALSE);
}

void HelpWindow::open(HWND owner, const std::filesystem::path& help_path, Language language)
{
    // Closing destroys the window but leaves the old handle in the member, so a test for null
    // would not do.
    if (!IsWindow(window))
        create(owner, language);
    SetWindowTextW(text, help_text(help_path, language).c_str());
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

LRESULT CALLBACK HelpWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:  // a read-only edit control would be grey, as if switched off
        // A system colour brush belongs to Windows and is not to be deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_SIZE:
        // The procedure is static and has no HelpWindow at hand, so it finds the edit control as
        // the window's first child; there is none until create has made it.
        if (HWND text = GetWindow(window, GW_CHILD))
            MoveWindow(text, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tavscr
