// The saver's start in its one order; each front end supplies the steps, start_saver runs them.
#pragma once

#include "core/saver_rules/pointer_count.h"

namespace tavscr {

class SaverStart {
public:
    virtual ~SaverStart() = default;

    // False when another copy runs: then nothing else is done, nothing read or written.
    virtual bool take_lock() = 0;
    virtual void read_timer_int() = 0;
    // Hidden, with the timer already running at timer_int: it ticks under the dialog too.
    virtual void create_hidden_saver() = 0;
    virtual void read_other_settings() = 0;
    virtual void reset_cur_n() = 0;  // to 1, in every world
    // Modal; the hidden saver follows the speed and cur_n the dialog sets. False when the
    // program was told to end meanwhile: then the saver does not start.
    virtual bool show_settings_dialog() = 0;
    virtual void init_creatures() = 0;
    virtual CursorCount& cursor() = 0;
    virtual void show_saver() = 0;
    virtual int run_until_saver_ends() = 0;  // the exit code
};

// Returns the exit code: 0 at once when another copy runs, 0 after a dialog that ends the program.
int start_saver(SaverStart& steps, bool with_dialog);

}  // namespace tavscr
