// The saver's start: one copy, the settings, the hidden saver, the dialog, the creatures, the pointer.
#include "core/start_order/saver_start.h"

namespace tavscr {

int start_saver(SaverStart& steps, bool with_dialog)
{
    if (!steps.take_lock())
        return 0;
    steps.read_timer_int();
    steps.create_hidden_saver();
    steps.read_other_settings();
    steps.reset_cur_n();
    if (with_dialog && !steps.show_settings_dialog())
        return 0;
    steps.init_creatures();
    hide_pointer(steps.cursor());
    steps.show_saver();
    return steps.run_until_saver_ends();
}

}  // namespace tavscr
