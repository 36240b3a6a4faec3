// The settings dialog's Win32 view: forwards each control event to the dialog's model and shows its state.
#include "frontend/win32/form3_dialog.h"

#include <algorithm>
#include <string>

#include "core/dialog/catalogue.h"
#include "core/dialog/form3_layout.h"
#include "core/dialog/form3_rows.h"
#include "core/dialog/help_content.h"
#include "core/dialog/placeholders.h"
#include "core/dialog/save_failure_message.h"
#include "core/settings/settings_file.h"
#include "frontend/win32/control_ids.h"
#include "frontend/win32/form2_dialog.h"
#include "frontend/win32/named_controls.h"
#include "frontend/win32/wide_text.h"
#include "platform/win32/system_error.h"

namespace tavscr {

namespace {

// Turns Win32 messages into calls on the dialog's model and copies the model's state back onto the
// controls. A control is known by its place in the layout table, which indexes the windows, the
// model's states and the fill colours alike. WM_INITDIALOG makes the controls; from then on a
// scroll or command message is matched to its row or channel by name, the model takes the change,
// and show_state brings the windows into line. Two flags guard this loop: showing drops commands
// raised by the dialog's own updates, and closing drops input that comes once the dialog is
// ending.
template <typename Rows, typename Name>
std::optional<std::size_t> place_in(const Rows& rows, std::string_view name, Name name_of)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (name_of(rows[i]) == name)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> numeric_row_of_scroll(std::string_view name)
{
    return place_in(numeric_rows, name, [](const NumericRow& row) { return row.scroll; });
}

std::optional<std::size_t> numeric_row_of_text(std::string_view name)
{
    return place_in(numeric_rows, name, [](const NumericRow& row) { return row.text; });
}

std::optional<std::size_t> channel_of(const ColourGroup& group, std::string_view name)
{
    return place_in(group.channels, name, [](const ColourChannel& channel) { return channel.scroll; });
}

// The thumb's new place for a scroll bar's request: 1 for an arrow and 1 for the trough.
int scrolled_value(HWND bar, WORD code)
{
    // SIF_ALL also fetches nTrackPos, the thumb's place during a drag in full 32 bits, where the
    // message itself carries 16.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &info);
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        // The bar's range is not applied here: an arrow at nPos 0 gives -1, and the model receives
        // that.
        return info.nPos - 1;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        return info.nPos + 1;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return info.nTrackPos;
    case SB_LEFT:
        return info.nMin;
    case SB_RIGHT:
        return info.nMax;
    default:
        return info.nPos;
    }
}

void set_style_bit(HWND window, LONG_PTR bit, bool on)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = on ? style | bit : style & ~bit;
    if (wanted != style)
        SetWindowLongPtrW(window, GWL_STYLE, wanted);
}

}  // namespace

// The parameter has been moved from when the model is made, so the model reads the member through
// this->. That needs context to stay declared before model in the class.
Form3Dialog::Form3Dialog(Form3Context context)
    : context(std::move(context)), model(this->context.settings)
{
}

void Form3Dialog::create_controls()
{
    SetWindowTextW(window, wide_from_utf8(translated(form3_window.caption, context.language)).c_str());
    HMENU menu = CreateMenu();
    // The ids run from 3001 in the order of form3_menu, which command() relies on to get back from
    // an id to its place.
    for (std::size_t i = 0; i < form3_menu.size(); ++i)
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id_at<Form3MenuId>(i)),
                    wide_from_utf8(translated(form3_menu[i].caption, context.language)).c_str());
    SetMenu(window, menu);  // the window destroys it

    background.reset(CreateSolidBrush(colorref_of(*form3_window.background)));
    controls.emplace(window, form3_controls(context.language), id_at<Form3Id>(0));
    // An empty colour means not painted yet, so the first paint of a bar or swatch makes its
    // brush.
    fill_colours.resize(controls->size());
    fills.resize(controls->size());
    watch_focus_of_background_bars();
    name_form3_controls(*controls, context.language);

    lay_out(*controls, form3_window, true);
    set_tab_order();
}

// A scroll bar does not notify its parent when it loses the focus, so the bars' own window
// procedure is replaced to see WM_KILLFOCUS. Run this once per dialog: a second run would store
// the replacement as the old procedure, and it would then call itself without end.
void Form3Dialog::watch_focus_of_background_bars()
{
    for (const ColourChannel& channel : background_colour.channels) {
        HWND bar = controls->named(channel.scroll);
        // One field keeps the old procedure for all these bars, which holds as long as they share
        // a window class.
        scroll_bar_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(background_bar_procedure)));
    }
}

LRESULT CALLBACK Form3Dialog::background_bar_procedure(HWND bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Relies on the bar being a direct child of the dialog and on the dialog's DWLP_USER holding
    // this object's pointer.
    auto* dialog = reinterpret_cast<Form3Dialog*>(GetWindowLongPtrW(GetParent(bar), DWLP_USER));
    // The bar handles the message first, so what show_state then sets on it is not undone by its
    // own handling.
    const LRESULT result = CallWindowProcW(dialog->scroll_bar_procedure, bar, message, wparam, lparam);
    if (message == WM_KILLFOCUS)
        dialog->focus_lost(bar);
    return result;
}

void Form3Dialog::focus_lost(HWND bar)
{
    // Ending the dialog takes the focus from its bar too, and that must no longer change the
    // model.
    if (closing)
        return;
    // Only bars taken from controls get the replaced procedure, so the index is there to
    // dereference.
    const std::size_t index = *controls->index_of(bar);
    if (const auto channel = channel_of(background_colour, controls->control(index).name))
        show_state(model.background_focus_lost(*channel));
}

// Tab follows the windows' order. Under the controls that take the focus, a control made later
// lies over one made earlier where they overlap, and the frame under everything it frames.
void Form3Dialog::set_tab_order()
{
    HWND previous = HWND_TOP;
    // Each window goes directly beneath the one before it, so the first one stacked ends on top
    // and comes first for Tab.
    const auto stack = [&previous](HWND control) {
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    };
    for (const std::string_view name : form3_tab_order)
        stack(controls->named(name));
    // The test compares i before lowering it, so with 3 controls the body sees 2, 1, 0 and the
    // unsigned index ends the loop cleanly at zero.
    for (std::size_t i = controls->size(); i-- > 0;)
        if (std::find(form3_tab_order.begin(), form3_tab_order.end(), controls->control(i).name) ==
            form3_tab_order.end())
            stack(controls->at(i));
}

void Form3Dialog::show_state(Effects effects)
{
    // Setting a text field's text sends EN_CHANGE while SetWindowTextW is still running. Without
    // the flag, command() would hand that text to the model as an edit by the user.
    showing = true;
    const std::span<const ControlState> states = model.states();
    for (std::size_t i = 0; i < states.size(); ++i)
        show_control(i, states[i]);
    showing = false;
    // The callbacks run after the controls are up to date and the flag is cleared; one that was
    // not supplied is skipped.
    if (effects.timer_int_changed && context.timer_int_changed)
        context.timer_int_changed();
    if (effects.max_n_changed && context.max_n_changed)
        context.max_n_changed();
}

void Form3Dialog::show_control(std::size_t index, const ControlState& state)
{
    HWND control = controls->at(index);
    switch (controls->control(index).kind) {
    case ControlKind::colour_bar:
        if (window_text(control) != state.text)
            SetWindowTextW(control, wide_from_utf8(state.text).c_str());
        return;
    case ControlKind::swatch:
        // Compares with the colour last painted and only asks for a repaint. The WM_CTLCOLORSTATIC
        // that follows makes the new brush and records the colour in static_colours.
        if (fill_colours[index] != static_cast<COLORREF>(state.fill))
            InvalidateRect(control, nullptr, TRUE);
        return;
    case ControlKind::scroll_bar:
        if (GetScrollPos(control, SB_CTL) != state.value)
            SetScrollPos(control, SB_CTL, state.value, TRUE);
        if ((IsWindowEnabled(control) != FALSE) != state.enabled)
            EnableWindow(control, state.enabled);
        set_style_bit(control, WS_TABSTOP, state.tab_stop);
        return;
    case ControlKind::text_field:
        // While the user types, the field usually holds the model's text already; setting it again
        // would throw the caret back to the start.
        if (window_text(control) != state.text)
            SetWindowTextW(control, wide_from_utf8(state.text).c_str());
        set_style_bit(control, WS_TABSTOP, state.tab_stop);
        return;
    case ControlKind::option_button:
    case ControlKind::check_box:
        // BM_SETCHECK changes WS_TABSTOP of a radio button by itself, so the model's tab stop has
        // to be set after it.
        SendMessageW(control, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        set_style_bit(control, WS_TABSTOP, state.tab_stop);
        return;
    case ControlKind::push_button:
        set_style_bit(control, WS_TABSTOP, state.tab_stop);
        return;
    case ControlKind::label:
    case ControlKind::frame:
    case ControlKind::line:
        return;  // nothing of theirs changes
    }
}

INT_PTR Form3Dialog::handle_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        create_controls();
        show_state(model.open());
        // Makes Enter press Command1 when no other button has the focus.
        SendMessageW(window, DM_SETDEFID, static_cast<WPARAM>(Form3Id::Command1), 0);
        SetFocus(controls->named(form3_tab_order.front()));
        return FALSE;  // the focus is set
    case WM_HSCROLL:
        scrolled(reinterpret_cast<HWND>(lparam), LOWORD(wparam));
        return TRUE;
    case WM_COMMAND:
        command(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
        return TRUE;
    case WM_CTLCOLORDLG:
        // The brush is the direct return value for the colour messages, not a TRUE for handled.
        return reinterpret_cast<INT_PTR>(background.get());
    case WM_CTLCOLORSTATIC:
        return static_colours(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam));
    case WM_DPICHANGED:
        follow_dpi(*controls, form3_window, true, wparam, lparam);
        return TRUE;
    case WM_CLOSE:
        close_unsaved();
        return TRUE;
    default:
        return FALSE;
    }
}

void Form3Dialog::scrolled(HWND bar, WORD code)
{
    const std::optional<std::size_t> index = controls->index_of(bar);
    // SB_ENDSCROLL only marks the end of a scroll whose moves were handled as they came.
    if (!index || closing || code == SB_ENDSCROLL)
        return;
    const std::string_view name = controls->control(*index).name;
    const int value = scrolled_value(bar, code);
    // The bar's name is looked up in the numeric rows, then the creature's channels, then the
    // background's; a name found in none of them changes nothing.
    if (const auto row = numeric_row_of_scroll(name))
        show_state(model.scroll_moved(*row, value));
    else if (const auto channel = channel_of(creature_colour, name))
        show_state(model.creature_channel_moved(*channel, value));
    else if (const auto background_channel = channel_of(background_colour, name))
        show_state(model.background_channel_moved(*background_channel, value));
}

void Form3Dialog::command(int id, WORD code, HWND from)
{
    if (closing)
        return;
    if (!from) {  // the menu bar's commands
        // Undoes id_at: 3002 less 3001 is 1, the second menu entry. IDCANCEL, which is 2, gives
        // -2999 and fails the range test.
        const int index = id - id_at<Form3MenuId>(0);
        if (index >= 0 && static_cast<std::size_t>(index) < form3_menu.size())
            carry_out(model.menu_chosen(form3_menu[static_cast<std::size_t>(index)].command));
        return;  // IDCANCEL from Esc closes nothing: only the confirm commands and the close box do
    }
    const std::optional<std::size_t> index = controls->index_of(from);
    if (!index || showing)
        return;
    const LayoutControl& control = controls->control(*index);
    switch (control.kind) {
    case ControlKind::text_field:
        // The row is dereferenced unchecked, so each text field in the layout needs its entry in
        // numeric_rows.
        if (code == EN_CHANGE)
            show_state(model.text_edited(*numeric_row_of_text(control.name), window_text(from)));
        return;
    case ControlKind::option_button:
        if (code == BN_CLICKED)
            for (const OptionButton& option : option_buttons)
                if (option.button == control.name)
                    show_state(model.mode_chosen(option.mode));
        return;
    case ControlKind::check_box:
        // The mark is read back as the new state, which needs a box that toggles itself before it
        // sends BN_CLICKED.
        if (code == BN_CLICKED)
            show_state(model.intermediate_toggled(SendMessageW(from, BM_GETCHECK, 0, 0) == BST_CHECKED));
        return;
    case ControlKind::push_button:
        if (code == BN_CLICKED)
            carry_out(model.Command1_clicked());
        return;
    default:
        return;
    }
}

void Form3Dialog::carry_out(Request request)
{
    switch (request) {
    case Request::open_help:
        return help.open(window, help_file_in(context.help_path, context.language), context.language);
    case Request::show_about: {
        Form2Dialog about_box(context.language);
        return about_box.run(window);
    }
    case Request::save_and_close:
        return confirm();
    case Request::none:
        return;
    }
}

void Form3Dialog::confirm()
{
    // A failed save is reported while the dialog is still there to own the message box; the dialog
    // then closes with IDOK as after a good one.
    const ProfileWriteResult written = write_settings(context.settings, context.ini_path);
    if (!written.ok)
        report_failed_save(written.failure);
    // Set before EndDialog, so that a focus loss or command raised by the closing finds the flag
    // already up.
    closing = true;
    EndDialog(window, IDOK);
}

void Form3Dialog::report_failed_save(SaveFailure failure)
{
    const std::string text =
        fill_placeholders(save_failure_message(context.language),
                          {utf8_of(context.ini_path), failure_text(failure, context.language)});
    MessageBoxW(window, wide_from_utf8(text).c_str(),
                wide_from_utf8(translated(form3_window.caption, context.language)).c_str(),
                MB_OK | MB_ICONWARNING);
}

void Form3Dialog::close_unsaved()
{
    // Nothing is written to the file here, and settings already changed in memory are not put
    // back.
    closing = true;
    EndDialog(window, IDCANCEL);
}

INT_PTR Form3Dialog::static_colours(HWND control, HDC dc)
{
    // Controls can ask for their colours while they are still being made, before controls holds a
    // value; FALSE then leaves them the default colours.
    const std::optional<std::size_t> index = controls ? controls->index_of(control) : std::nullopt;
    if (!index)
        return FALSE;
    const LayoutControl& layout = controls->control(*index);
    std::optional<COLORREF> fill;
    if (layout.kind == ControlKind::colour_bar)
        fill = colorref_of(*layout.colour);
    else if (layout.kind == ControlKind::swatch)
        fill = static_cast<COLORREF>(model.states()[*index].fill);  // red + 256 green + 65536 blue, as Windows has it
    // A control without a fill of its own gets the dialog's background both as brush and behind
    // its text, so the text shows no box of another colour.
    if (!fill) {
        SetBkColor(dc, colorref_of(*form3_window.background));
        return reinterpret_cast<INT_PTR>(background.get());
    }
    // Windows paints with the brush after this returns and does not free it, so it is kept in
    // fills and replaced only when the colour changes. The recorded colour is also what
    // show_control compares with.
    if (fill_colours[*index] != fill) {
        fills[*index].reset(CreateSolidBrush(*fill));
        fill_colours[*index] = fill;
    }
    SetBkColor(dc, *fill);
    return reinterpret_cast<INT_PTR>(fills[*index].get());
}

}  // namespace tavscr
