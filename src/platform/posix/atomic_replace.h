// A new version of a file, written beside it and renamed over it only once every byte is on disk.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/file_writes.h"

namespace tavscr {

class AtomicReplace {
public:
    // Creates the temporary file in file's folder: one without a name where the file system can,
    // so that a crash cannot leave it behind. In place of an old file it starts readable by its
    // owner only, until it inherits what the old file has; a new file gets the usual mode.
    AtomicReplace(std::filesystem::path file, bool replacing, const FileWrites& writes);
    AtomicReplace(const AtomicReplace&) = delete;
    AtomicReplace& operator=(const AtomicReplace&) = delete;
    ~AtomicReplace();  // removes the temporary file unless it has become the file

    int creation_error() const { return error; }  // errno, 0 when the temporary file exists

    // Gives the new file the owner, group, ACLs, user attributes and mode of old, the file as it
    // was read. False when the new file cannot have them all, as where this process may not give
    // a file the old one's owner or group: the old file is then better rewritten in place.
    bool inherit(const struct stat& old, const FileWrites& writes);

    // old: the file as it was read, which the new one has inherited from, and which must still be
    // there unchanged; nullptr when there was none, and none may have appeared.
    WriteResult commit(std::string_view bytes, const struct stat* old, const FileWrites& writes);

private:
    WriteResult take_the_name(const struct stat* old, const FileWrites& writes);
    // What the exchange swapped out must be old; else it goes back.
    WriteResult check_swapped_out(const struct stat& old, const FileWrites& writes);
    WriteResult named();  // the new file has the file's name, and the temporary name is no more

    std::filesystem::path file;
    std::filesystem::path temporary;  // its name, once it has one, until it has the file's
    FileDescriptor fd;
    int error = 0;
};

}  // namespace tavscr
