// The saver's quit routine: closes help, gives the pointer back, closes the dialogs, ends.
#pragma once

#include <QString>

class QWidget;

namespace tavscr {

class DisplayCursor;
class HelpViewer;

void end_saver(QWidget& saver, HelpViewer& help, const QString& help_path, DisplayCursor& cursor);

}  // namespace tavscr
