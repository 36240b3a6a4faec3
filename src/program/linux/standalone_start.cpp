// The standalone saver's start in its one order, each step on the parts start-up chose.
#include "program/linux/standalone_start.h"

#include <iostream>

#include "core/session/saver_display.h"
#include "core/session/session_clock.h"
#include "platform/posix/termination_signals.h"
#include "program/linux/saver_loop.h"
#include "program/linux/settings_loader.h"
#include "program/linux/single_copy.h"

namespace tavscr {

// Carries the standalone saver from the lock to its exit code, each step leaving in the members
// what later ones need. The session exists only from create_hidden_saver on, and the steps after
// it dereference it unchecked, so that one must come first. launch and paths are held by reference
// and must outlive this object.
StandaloneStart::StandaloneStart(const Launch& launch, const ProgramPaths& paths, Parts parts)
    : launch(launch), paths(paths), parts(std::move(parts))
{
}

bool StandaloneStart::take_lock()
{
    // A member, so that the lock object lives through the whole run.
    lock.emplace();
    return no_other_copy_running(*lock);
}

void StandaloneStart::read_timer_int()
{
    load_timer_int(settings, paths.ini_path, launch.overrides);
}

void StandaloneStart::create_hidden_saver()
{
    session.emplace(settings, parts.random, parts.display.frame_ms(), &parts.display.cursor());
    parts.display.create_windows(*session);
    session->start_timer(steady_clock_ms());
}

void StandaloneStart::read_other_settings()
{
    // Into the session's settings, the same ones the dialog is given.
    load_other_settings(session->settings(), paths.ini_path, launch.overrides);
}

void StandaloneStart::reset_cur_n()
{
    session->reset_cur_n();
}

bool StandaloneStart::show_settings_dialog()
{
    std::string error;
    DialogModule* module = parts.load_dialogs(error);
    if (!module) {
        std::cerr << error << '\n';
        return true;
    }
    // Both are members because run_saver gets dialog_run again after this step has returned, and
    // dialog_run points to hidden.
    hidden.emplace(HiddenSaver{*session, parts.display});
    dialog_run.emplace(DialogRun{session->settings(), paths.ini_path, paths.help_path, &*hidden,
                                 parts.termination.fd()});
    // Set only once the module is loaded; run_until_saver_ends chooses its loop by it.
    dialogs = module;
    return module->show_settings(*dialog_run);
}

void StandaloneStart::init_creatures()
{
    session->init_creatures();
}

CursorCount& StandaloneStart::cursor()
{
    return parts.display.cursor();
}

void StandaloneStart::show_saver()
{
    parts.display.show();
}

int StandaloneStart::run_until_saver_ends()
{
    // Stays 0 when a signal ends run_saver_loop; run_on_own_loop then asks for the signal itself.
    int exit_code = 0;
    if (dialogs)
        exit_code = dialogs->run_saver(*dialog_run);
    else
        run_saver_loop(*session, parts.display, parts.termination);
    parts.display.release_input();
    // The session gives the pointer back when input ends it; a termination signal ends no session.
    if (!session->ended())
        restore_pointer(parts.display.cursor());
    return exit_code;
}

}  // namespace tavscr
