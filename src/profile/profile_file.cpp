// A profile file: read as a regular file, saved through the platform's save_file.
#include "profile/profile_file.h"

#include "profile/file_save.h"
#include "profile/regular_file.h"

namespace tavscr {

// Reads the file once, in the constructor, and keeps path and result together in a constant
// record. The status, bytes and reason come from that record, and save passes it to save_file as
// the old state.
struct ProfileFile::Read {
    std::filesystem::path path;
    RegularFile file;
};

ProfileFile::ProfileFile(const std::filesystem::path& path, std::size_t max_bytes)
    : read(std::make_unique<const Read>(Read{path, read_regular_file(path, max_bytes)}))
{
}

// Defined here, where Read is complete, because unique_ptr cannot delete an incomplete type.
ProfileFile::~ProfileFile() = default;

ProfileFile::Status ProfileFile::status() const
{
    switch (read->file.status) {
    case RegularFile::Status::read:
        return Status::read;
    case RegularFile::Status::missing:
        return Status::missing;
    // Covers not_regular, too_large and failed; reason() still tells them apart.
    default:
        return Status::unusable;
    }
}

const std::string& ProfileFile::bytes() const
{
    return read->file.bytes;
}

std::string ProfileFile::reason() const
{
    return read->file.reason();
}

WriteResult ProfileFile::save(std::string_view new_bytes, const FileWrites* writes) const
{
    return save_file(read->path, new_bytes, read->file, writes ? *writes : system_file_writes());
}

}  // namespace tavscr
