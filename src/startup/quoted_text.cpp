// Values quoted for the program's one-line messages.
#include "startup/quoted_text.h"

namespace tavscr {

std::string quoted(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return '"' + text.toStdString() + '"';
}

}  // namespace tavscr
