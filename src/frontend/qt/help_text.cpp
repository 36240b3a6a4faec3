// Reading the help file and checking it by the help window's rules, before anything renders it.
#include "frontend/qt/help_text.h"

#include <QDir>

#include "core/dialog/help_content.h"
#include "frontend/qt/file_path.h"
#include "platform/posix/regular_file.h"

namespace tavscr {

HelpText read_help_text(const QString& help_path, Language language)
{
    const RegularFile file = read_regular_file(to_path(help_path), max_help_bytes);
    const std::string reason = file.status == RegularFile::Status::failed ? file.reason() : std::string();
    const HelpContent help = help_content(help_read(file.status), file.bytes,
                                          QDir::toNativeSeparators(help_path).toStdString(), language, reason);
    return {help.form == HelpContent::Form::markdown ? HelpText::Form::markdown : HelpText::Form::plain,
            QString::fromStdString(help.text)};
}

}  // namespace tavscr
