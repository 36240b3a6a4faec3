// Why a file that was to be read cannot be used: in English for the record, and as the user is told it.
#include "core/profile/regular_file.h"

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

SaveFailure RegularFile::failure() const
{
    switch (status) {
    case Status::not_regular:
        return SaveFailure::not_a_file;
    case Status::too_large:
        return SaveFailure::too_large;
    case Status::failed:
        break;
    default:
        return SaveFailure::unreadable;
    }
    // A refused read is no refused write: the user is told the file cannot be read.
    const SaveFailure meaning = failure_of(error);
    return meaning == SaveFailure::not_permitted || meaning == SaveFailure::other ? SaveFailure::unreadable : meaning;
}

}  // namespace tavscr
