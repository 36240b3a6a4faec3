// The standalone saver's steps on the program's own loop: a window system's display, the session,
// and the dialog from the dialog module for "/c".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/session/dialog_module.h"
#include "core/session/saver_session.h"
#include "core/start_order/saver_start.h"
#include "platform/posix/instance_lock.h"
#include "program/linux/launch.h"
#include "program/linux/program_paths.h"

namespace tavscr {

class RandomSource;
class SaverDisplay;
class TerminationSignals;

// Loads the dialog module when "/c" first asks for it; null with a one-line reason when it cannot.
using DialogModuleLoader = std::function<DialogModule*(std::string& error)>;

class StandaloneStart final : public SaverStart {
public:
    struct Parts {
        SaverDisplay& display;
        TerminationSignals& termination;
        RandomSource& random;
        DialogModuleLoader load_dialogs;
    };

    StandaloneStart(const Launch& launch, const ProgramPaths& paths, Parts parts);

    bool take_lock() override;
    void read_timer_int() override;
    void create_hidden_saver() override;
    void read_other_settings() override;
    void reset_cur_n() override;
    // Without the module, says why and lets the saver start: a dialog never stops the saver.
    bool show_settings_dialog() override;
    void init_creatures() override;
    CursorCount& cursor() override;
    void show_saver() override;
    // On the program's loop, or on the module's after the dialog; then the quit routine: the input
    // given back and the pointer shown, whether input or a termination signal ended the saver.
    int run_until_saver_ends() override;

private:
    const Launch& launch;
    const ProgramPaths& paths;
    Parts parts;
    std::optional<InstanceLock> lock;
    Settings settings;  // timer_int alone, until the hidden saver holds them all
    std::optional<SaverSession> session;
    std::optional<HiddenSaver> hidden;
    std::optional<DialogRun> dialog_run;
    DialogModule* dialogs = nullptr;  // once the dialog of "/c" was shown from it
};

}  // namespace tavscr
