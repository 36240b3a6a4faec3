// Saving on POSIX systems: an atomic replace keeping owner, group, mode and ACLs, else an update in place.
#include "core/profile/file_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix/atomic_replace.h"
#include "platform/posix/file_writes.h"
#include "platform/posix/in_place_update.h"
#include "platform/posix/link_target.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/temporary_files.h"

namespace tavscr {

// A file this process may not write is refused; a link is followed to where it points, file or not yet.
WriteResult save_file(const std::filesystem::path& file, std::string_view bytes, const RegularFile& old,
                      const FileWrites& writes)
{
    const bool replacing = old.status == RegularFile::Status::read;
    if (replacing) {
        const mode_t mode = old.info->st_mode;
        if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777));
            return {false, std::string("the file is read-only (mode ") + octal + ")", SaveFailure::read_only_file};
        }
        if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
            return failed_step("no permission to write the file", errno);
    }
    const LinkTarget target = link_target(file);
    if (target.refusal)
        return *target.refusal;
    remove_stale_temporaries(target.file);
    AtomicReplace replacement(target.file, replacing, writes);
    if (!replacing)
        return replacement.commit(bytes, nullptr, writes);
    // A folder that takes no new file, or a new file that could not have all the old one has (its
    // owner, say, when the file is shared with a group of the user's), leaves the file to be
    // rewritten where it is, which keeps everything.
    const int error = replacement.creation_error();
    if (error == EACCES || error == EPERM || (error == 0 && !replacement.inherit(*old.info, writes)))
        return update_in_place(target.file, bytes, old, writes);
    return replacement.commit(bytes, old.info.get(), writes);
}

}  // namespace tavscr
