// The settings dialog's Win32 view: forwards each control event to the dialog's model and shows its state.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/dialog/form3_model.h"
#include "core/dialog/language.h"
#include "core/profile/write_result.h"
#include "frontend/win32/gdi_object.h"
#include "frontend/win32/help_window.h"
#include "frontend/win32/layout_windows.h"
#include "frontend/win32/modal_dialog.h"

namespace tavscr {

struct Settings;

struct Form3Context {
    Settings& settings;
    std::filesystem::path ini_path;
    std::filesystem::path help_path;
    std::function<void()> timer_int_changed;  // the saver's timer takes the new interval
    std::function<void()> max_n_changed;      // the saver's worlds keep no more creatures than max_n
    Language language;                        // of every text the dialog, its About box and its help show
};

class Form3Dialog final : public ModalDialog {
public:
    explicit Form3Dialog(Form3Context context);

private:
    INT_PTR handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    void create_controls();
    void watch_focus_of_background_bars();
    void set_tab_order();
    void show_state(Effects effects = {});
    void show_control(std::size_t index, const ControlState& state);

    void scrolled(HWND bar, WORD code);
    void command(int id, WORD code, HWND from);
    void carry_out(Request request);
    void confirm();
    void report_failed_save(SaveFailure failure);
    void close_unsaved();
    INT_PTR static_colours(HWND control, HDC dc);
    void focus_lost(HWND bar);

    static LRESULT CALLBACK background_bar_procedure(HWND bar, UINT message, WPARAM wparam, LPARAM lparam);

    Form3Context context;
    Form3Model model;
    std::optional<LayoutWindows> controls;
    BrushHandle background;
    std::vector<std::optional<COLORREF>> fill_colours;  // of the colour bars and swatches, as painted
    std::vector<BrushHandle> fills;
    WNDPROC scroll_bar_procedure = nullptr;
    HelpWindow help;
    bool showing = false;  // the model's state goes onto the controls: their events are its own
    bool closing = false;
};

}  // namespace tavscr
