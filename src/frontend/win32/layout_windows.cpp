// Win32 controls of each kind of a layout table: statics, scroll bars, edits and buttons.
#include "frontend/win32/layout_windows.h"

#include <algorithm>
#include <string>

#include "core/saver_rules/twips_pixels.h"
#include "frontend/win32/wide_text.h"

namespace tavscr {

namespace {

// Turns a table of LayoutControl entries into child windows. The constructor makes one window for
// each entry in table order, so one index serves the table, the windows and the ids counted from
// first_id. WindowKind is what kind_of chooses for an entry, and create_window adds the styles
// that all of them share. The windows start with no size or font of their own; place sets both and
// has to run again for a new resolution. The table is held as a span, not copied, so it must
// outlive the LayoutWindows.
struct WindowKind {
    const wchar_t* window_class;
    DWORD style;
    DWORD extended_style = 0;
};

DWORD label_style(const LayoutControl& control)
{
    // Centring is decided first, so wraps has no effect on a centred label; SS_CENTER wraps long
    // lines by itself.
    if (control.alignment == Alignment::centre)
        return SS_CENTER;
    return control.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

// Tab stops and the option buttons' selection are the dialog's to set, from its state.
WindowKind kind_of(const LayoutControl& control)
{
    switch (control.kind) {
    case ControlKind::label:
        // Without SS_NOPREFIX an ampersand in the caption would vanish and underline the next
        // character.
        return {L"STATIC", SS_NOPREFIX | label_style(control)};
    case ControlKind::colour_bar:
        return {L"STATIC", SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE};
    case ControlKind::swatch:
        return {L"STATIC", SS_NOPREFIX | WS_BORDER};
    case ControlKind::scroll_bar:
        return {L"SCROLLBAR", SBS_HORZ};
    case ControlKind::text_field:
        return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::option_button:
        // Not the automatic style: a click only notifies the dialog, which moves the mark itself,
        // whereas the check box below toggles on its own.
        return {L"BUTTON", BS_RADIOBUTTON};
    case ControlKind::check_box:
        return {L"BUTTON", BS_AUTOCHECKBOX};
    case ControlKind::frame:
        return {L"STATIC", SS_BLACKFRAME};
    case ControlKind::line:
        return {L"STATIC", SS_BLACKRECT};
    case ControlKind::push_button:
        return {L"BUTTON", static_cast<DWORD>(control.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    }
    // Reached only by a value that no case lists, which becomes a plain static.
    return {L"STATIC", 0};
}

// Overlapping controls clip each other by the windows' order, which the dialog sets.
HWND create_window(HWND dialog, const LayoutControl& control, int id)
{
    const WindowKind kind = kind_of(control);
    const std::wstring caption = with_crlf(wide_from_utf8(control.caption));
    // For a child window the menu argument carries the control's id. The size is zero until place
    // runs.
    HWND window = CreateWindowExW(kind.extended_style, kind.window_class, caption.c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style, 0, 0, 0, 0, dialog,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (control.kind == ControlKind::scroll_bar) {
        // The fields after the mask are minimum, maximum, page, position and track position. A
        // page of 0 lets the thumb reach the maximum itself: with a range of 1 to 10 it stops at
        // 10, where a page of 3 would stop it at 8.
        SCROLLINFO range{sizeof range, SIF_RANGE | SIF_POS | SIF_PAGE, control.minimum, control.maximum, 0,
                         control.value, 0};
        SetScrollInfo(window, SB_CTL, &range, FALSE);
    }
    if (control.kind == ControlKind::text_field)
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // any length
    return window;
}

}  // namespace

LayoutWindows::LayoutWindows(HWND dialog, std::span<const LayoutControl> layout, int first_id) : layout(layout)
{
    for (std::size_t i = 0; i < layout.size(); ++i)
        windows.push_back(create_window(dialog, layout[i], first_id + static_cast<int>(i)));
}

RECT LayoutWindows::client_rect(std::size_t index, UINT dpi) const
{
    // A copy, since the parent's offset is added to it and the table is constant.
    TwipsRect at = layout[index].rect;
    if (!layout[index].parent.empty()) {
        // The parent must name an entry of this same table. Only its own offset is added, not that
        // of a parent above it: a child at 120 in a frame at 240 lies at 360 twips, converted to
        // pixels once.
        const auto parent = std::find_if(layout.begin(), layout.end(),
                                         [&](const LayoutControl& each) { return each.name == layout[index].parent; });
        at.left += parent->rect.left;
        at.top += parent->rect.top;
    }
    const int left = twips_to_pixels(at.left, dpi);
    const int top = twips_to_pixels(at.top, dpi);
    // A line is one pixel high, from its left end to its right end.
    const int bottom = layout[index].kind == ControlKind::line ? top + 1 : top + twips_to_pixels(at.height, dpi);
    // A line's right end is converted as one position, whereas other controls convert their width
    // alone, so their size does not vary with where they stand.
    const int right = layout[index].kind == ControlKind::line ? twips_to_pixels(at.left + at.width, dpi)
                                                              : left + twips_to_pixels(at.width, dpi);
    return {left, top, right, bottom};
}

void LayoutWindows::place(UINT dpi)
{
    // The old fonts go only once no control uses them.
    DialogFonts next(dpi);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const RECT at = client_rect(i, dpi);
        // Leaving the z-order alone keeps the clipping order that the dialog has set.
        SetWindowPos(windows[i], nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(windows[i], WM_SETFONT, reinterpret_cast<WPARAM>(next.font(layout[i].face, layout[i].points)),
                     TRUE);
    }
    fonts = std::move(next);
}

// Gives the first match if a name occurs twice, and null if it does not occur, so callers with an
// uncertain name must check.
HWND LayoutWindows::named(std::string_view name) const
{
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].name == name)
            return windows[i];
    return nullptr;
}

// Empty for a window that was not made from the table, such as the dialog itself.
std::optional<std::size_t> LayoutWindows::index_of(HWND window) const
{
    const auto found = std::find(windows.begin(), windows.end(), window);
    if (found == windows.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - windows.begin());
}

}  // namespace tavscr
