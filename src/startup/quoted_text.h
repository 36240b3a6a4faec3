// A value as a one-line message on stderr shows it.
#pragma once

#include <QString>
#include <string>

namespace tavscr {

// In double quotes, control characters as "?", so that the message stays one line.
std::string quoted(QString text);

}  // namespace tavscr
