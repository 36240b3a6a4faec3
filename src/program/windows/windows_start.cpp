// The steps of the saver's start on Windows.
#include "program/windows/windows_start.h"

#include <span>

#include "core/settings/settings_file.h"
#include "frontend/win32/form3_dialog.h"
#include "frontend/win32/user_language.h"

namespace tavscr {

// Supplies the steps that start_saver runs, over one lock, one settings object and one saver. The
// saver exists only from create_hidden_saver on, and the later steps use it unchecked, so that
// step must come before them; read_timer_int must come earlier still, as the timer starts there.
WindowsStart::WindowsStart(HINSTANCE instance, FileLocations files)
    : instance(instance), files(std::move(files)), random(steady_clock_count)
{
}

bool WindowsStart::take_lock()
{
    // Kept in a member, so the mutex stays open as long as this object.
    one_copy.emplace();
    return !one_copy->another_copy_runs();
}

void WindowsStart::read_timer_int()
{
    read_setting(settings, setting_keys.front(), files.ini_path);
}

void WindowsStart::create_hidden_saver()
{
    saver.emplace(instance, settings, random, system_cursor);
    saver->start_timer();
}

void WindowsStart::read_other_settings()
{
    // Skips the first key, which read_timer_int has read, and fills the session's settings
    // directly.
    read_settings(saver->session().settings(), std::span(setting_keys).subspan(1), files.ini_path);
}

void WindowsStart::reset_cur_n()
{
    saver->reset_cur_n();
}

bool WindowsStart::show_settings_dialog()
{
    SaverSession& session = saver->session();
    Form3Dialog dialog({session.settings(), files.ini_path, files.help_path, [this] { saver->start_timer(); },
                        [&session] { session.max_n_changed(); }, user_language()});
    dialog.run(nullptr);
    return true;  // every end of the dialog leads to the saver here
}

void WindowsStart::init_creatures()
{
    saver->init_creatures();
}

void WindowsStart::show_saver()
{
    saver->show();
}

int WindowsStart::run_until_saver_ends()
{
    return saver->run_messages();
}

}  // namespace tavscr
