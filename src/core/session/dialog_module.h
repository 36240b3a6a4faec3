// The settings dialog, the About box and the help window live in a module of their own, linked with
// the toolkit, which only the modes with a dialog load: the saver alone maps no toolkit.
#pragma once

#include <filesystem>
#include <string>

#include "core/settings/settings.h"

namespace tavscr {

class SaverDisplay;
class SaverSession;

// The saver under the dialog of "/c": it ticks while the dialog is open and follows its effects.
struct HiddenSaver {
    SaverSession& session;
    SaverDisplay& display;
};

struct DialogRun {
    Settings& settings;  // the hidden saver's own when there is one
    std::filesystem::path ini_path;
    std::string help_path;
    HiddenSaver* hidden = nullptr;  // none for the dialog alone
    int termination_fd = -1;        // readable once a termination signal came
};

class DialogModule {
public:
    virtual ~DialogModule() = default;

    // Modal. False when a termination signal ended it, which then wrote nothing; the toolkit's loops
    // run no more after that, as the program ends.
    virtual bool show_settings(DialogRun& run) = 0;
    // After the dialog of "/c", with the saver shown: runs it until it ends, the help window served
    // meanwhile, then closes that window. Returns the exit code.
    virtual int run_saver(DialogRun& run) = 0;
};

}  // namespace tavscr

// The module's one entry, looked up by name once it is loaded; argc and argv go to the toolkit.
extern "C" tavscr::DialogModule* tavscr_dialog_module(int* argc, char** argv);
