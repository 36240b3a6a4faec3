// The outcome of a save or a folder's creation, as the user is told it.
#pragma once

#include <string>

namespace tavscr {

struct WriteResult {
    bool ok = false;
    std::string reason;  // why it failed, for the user; empty on success
};

}  // namespace tavscr
