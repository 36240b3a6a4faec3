// The help file's text as the help window shows it, or the plain message it shows instead.
#pragma once

#include <QString>

namespace tavscr {

struct HelpText {
    enum class Form { markdown, plain };
    Form form = Form::plain;
    QString text;
};

// Only a regular file of valid UTF-8 text is shown, and only a small one with its formatting:
// the cost of formatting Markdown grows faster than the text.
HelpText read_help_text(const QString& help_path);

}  // namespace tavscr
