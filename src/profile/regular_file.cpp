// Why a file that was to be read cannot be used, in the user's words.
#include "profile/regular_file.h"

namespace tavscr {

std::string RegularFile::reason() const
{
    switch (status) {
    case Status::read:
        return {};
    case Status::missing:
        return "the file does not exist";
    case Status::not_regular:
        return "it is not a regular file";
    case Status::too_large:
        return "the file is too large (" + std::to_string(size) + " bytes)";
    case Status::failed:
        break;
    }
    return error.message();
}

}  // namespace tavscr
