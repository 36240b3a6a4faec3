// The temporary file of a save: created exclusively, checked at every step, and never left behind.
#include "platform/atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <utility>

namespace tavscr {
namespace {

std::string random_suffix()
{
    static constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = letters[pick(device)];
    return suffix;
}

WriteResult failed(std::string_view what, int error)
{
    return {false, failure_reason(what, error)};
}

// The owner and group the new file must keep, where this process may give them.
WriteResult keep_owner(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return failed("cannot examine the new file", errno);
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return {true, {}};
    if (::fchown(fd, now.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid,
                 now.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid) == 0)
        return {true, {}};
    if (errno != EPERM)
        return failed("cannot give the new file the old one's owner and group", errno);
    if (now.st_uid != old.st_uid)
        return {false, "the file belongs to another user, and a save may not take it over"};
    return {false, "the file's group is not one of yours, so a new file could not keep it"};
}

// A crash right after the rename keeps the new name only once the folder is on disk too.
// Not every file system syncs folders; the file itself is already in place by then.
void sync_folder(const std::filesystem::path& folder)
{
    const FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        ::fsync(dir.get());
}

}  // namespace

AtomicReplace::AtomicReplace(std::filesystem::path file, bool replacing) : file(std::move(file))
{
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;  // the umask applies to a new file
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = this->file;
        name += "." + random_suffix();
        fd = FileDescriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd) {
            temporary = std::move(name);
            error = 0;
            return;
        }
        error = errno;
        if (error != EEXIST)
            return;
    }
}

AtomicReplace::~AtomicReplace()
{
    if (!temporary.empty())
        ::unlink(temporary.c_str());
}

WriteResult AtomicReplace::creation_failure() const
{
    return failed("cannot create a temporary file beside it", error);
}

WriteResult AtomicReplace::commit(std::string_view bytes, const struct stat* old, const FileWrites& writes)
{
    if (!fd)
        return creation_failure();
    if (old) {
        if (WriteResult kept = keep_owner(fd.get(), *old); !kept.ok)
            return kept;
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            return failed("cannot give the new file the old one's mode", errno);
    }
    if (const int e = write_all(writes, fd.get(), bytes))
        return failed("cannot write the new file", e);
    if (writes.fsync(fd.get()) != 0)
        return failed("cannot write the new file to disk", errno);
    if (fd.close() != 0)
        return failed("cannot write the new file to disk", errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return failed("cannot put the new file in place of the old one", errno);
    temporary.clear();
    sync_folder(file.parent_path());
    return {true, {}};
}

}  // namespace tavscr
