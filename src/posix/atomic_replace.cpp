// The temporary file of a save: nameless or created exclusively, checked at every step, removed on any failure.
#include "posix/atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "posix/regular_file.h"
#include "posix/temporary_files.h"

namespace tavscr {
namespace {

// The owner and group the new file must keep, where this process may give them.
WriteResult keep_owner(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return failed_step("cannot examine the new file", errno);
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return {true, {}};
    if (::fchown(fd, now.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid,
                 now.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid) == 0)
        return {true, {}};
    if (errno != EPERM)
        return failed_step("cannot give the new file the old one's owner and group", errno);
    if (now.st_uid != old.st_uid)
        return {false, "the file belongs to another user, and a save may not take it over",
                SaveFailure::not_permitted};
    return {false, "the file's group is not one of yours, so a new file could not keep it",
            SaveFailure::not_permitted};
}

// Whether the name still holds what the save started from: the file read, or nothing.
WriteResult still_as_read(const std::filesystem::path& file, const struct stat* old)
{
    struct stat now {};
    if (::lstat(file.c_str(), &now) != 0)
        return errno == ENOENT && !old ? WriteResult{true, {}} : failed_step("cannot examine the file", errno);
    if (!old)
        return name_taken_refusal();
    if (!unchanged_since_read(*old, now))
        return changed_since_read_refusal();
    return {true, {}};
}

// Tries new temporary names until make succeeds with one: errno when it fails other than on a
// name that is taken, 0 when it succeeded.
template <class Make>
int take_a_name(const std::filesystem::path& file, std::filesystem::path& taken, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = temporary_name(file);
        if (make(name)) {
            taken = std::move(name);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// Gives a file made without a name one. AT_EMPTY_PATH needs a privilege; the /proc way works for
// everyone where /proc is mounted.
bool link_in(int fd, const std::filesystem::path& name)
{
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, by_descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0);
}

// A crash right after the rename keeps the new name only once the folder is on disk too.
// Not every file system syncs folders; the file itself is already in place by then.
void sync_folder(const std::filesystem::path& folder, const FileWrites& writes)
{
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        writes.fsync(dir.get());
}

}  // namespace

AtomicReplace::AtomicReplace(std::filesystem::path file, bool replacing, const FileWrites& writes)
    : file(std::move(file))
{
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;  // the umask applies to a new file
    fd = FileDescriptor(writes.open_nameless(folder_of(this->file).c_str(), mode));
    // Without O_TMPFILE in the kernel or the file system, a named file; its error is the one to report.
    if (!fd) {
        error = take_a_name(this->file, temporary, [&](const std::filesystem::path& name) {
            fd = FileDescriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            return static_cast<bool>(fd);
        });
    }
    if (fd)
        mark_in_use(fd.get());
}

AtomicReplace::~AtomicReplace()
{
    if (!temporary.empty())
        ::unlink(temporary.c_str());
}

WriteResult AtomicReplace::commit(std::string_view bytes, const struct stat* old, const FileWrites& writes)
{
    if (!fd)
        return failed_step(old ? "cannot create a temporary file beside it" : "cannot create the file", error);
    if (old) {
        if (WriteResult kept = keep_owner(fd.get(), *old); !kept.ok)
            return kept;
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            return failed_step("cannot give the new file the old one's mode", errno);
    }
    if (const int e = write_all(writes, fd.get(), bytes))
        return failed_step("cannot write the new file", e);
    if (writes.fsync(fd.get()) != 0)
        return failed_step("cannot write the new file to disk", errno);
    if (WriteResult unchanged = still_as_read(file, old); !unchanged.ok)
        return unchanged;
    // From here to the rename a kill leaves a named temporary file, so nothing slow comes between;
    // the descriptor stays open, and the file marked in use, until its name is the file's.
    if (temporary.empty()) {
        const auto link = [&](const std::filesystem::path& name) { return link_in(fd.get(), name); };
        if (const int e = take_a_name(file, temporary, link))
            return failed_step("cannot give the new file a name", e);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return failed_step("cannot put the new file in place of the old one", errno);
    temporary.clear();
    sync_folder(folder_of(file), writes);
    return {true, {}};
}

}  // namespace tavscr
