// Qt's application object, made only once a dialog is asked for.
#pragma once

#include <QApplication>
#include <memory>

namespace tavscr {

// Settles first what Qt would otherwise get wrong or abort on: a display it cannot open, a session
// bus it would launch, a missing runtime folder. A display that cannot serve the dialog ends the
// program with one line on stderr and exit code 1, as before any window: nothing is open yet that
// such an end could leave behind, since a saver's own display would have refused it first.
// argc and argv must outlive the application; Qt takes its own options out of them.
std::unique_ptr<QApplication> start_qt(int& argc, char** argv);

}  // namespace tavscr
