// Dialogs whose window another client destroys end as closing them would, instead of living on unseen.
#pragma once

class QDialog;

namespace tavscr {

// While the dialog lives, any dialog of the program (it, an About box or a message box over it) whose
// window another client destroys (a window manager, xdotool windowclose) ends as its close box
// would, together with the dialogs open over it. The help window beside the dialog is closed so, and
// the next ヘルプ opens a new one.
void end_dialogs_when_destroyed(QDialog& dialog);

}  // namespace tavscr
