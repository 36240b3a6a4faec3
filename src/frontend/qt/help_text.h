// The help file's text as the help window shows it, or the plain message it shows instead.
#pragma once

#include <QString>

#include "core/dialog/language.h"

namespace tavscr {

struct HelpText {
    enum class Form { markdown, plain };
    Form form = Form::plain;
    QString text;
};

// By the help window's rules (dialog/help_content.h): a small file is formatted as Markdown; the
// messages instead are in the language given.
HelpText read_help_text(const QString& help_path, Language language);

}  // namespace tavscr
