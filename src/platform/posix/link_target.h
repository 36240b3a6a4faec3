// Where a save through a symbolic link must write: the end of the chain, even with no file there yet.
#pragma once

#include <filesystem>
#include <optional>

#include "core/profile/write_result.h"

namespace tavscr {

struct LinkTarget {
    std::filesystem::path file;           // the path to write, when there is no refusal
    std::optional<WriteResult> refusal;  // why no save may follow the link
};

// file itself when it is not a link; else where its chain of links ends, each relative target
// counted from its own link's folder. A link into a folder that does not exist is refused, since
// a save must not make folders where a link points.
LinkTarget link_target(const std::filesystem::path& file);

}  // namespace tavscr
