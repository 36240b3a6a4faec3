// The program's own help system: a modeless window that shows the help file.
#pragma once

#include <QPointer>
#include <QString>

#include "core/dialog/language.h"

class QWidget;
class QTextBrowser;

namespace tavscr {

class HelpViewer {
public:
    enum class Command { quit = 2, index = 3 };

    HelpViewer() = default;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    ~HelpViewer();

    // index opens (or raises) the window at the file's contents, titled and with messages in the
    // language given; quit closes it.
    void win_help(QWidget* owner, const QString& help_path, Command command, Language language = Language::japanese);

private:
    QPointer<QTextBrowser> window;
};

}  // namespace tavscr
