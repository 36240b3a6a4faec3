// The temporary file of a save: nameless or created exclusively, checked at every step, removed on any failure.
#include "platform/posix/atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/posix/regular_file.h"
#include "platform/posix/temporary_files.h"

namespace tavscr {
namespace {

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

// The owner and group go first, since a change of owner takes the set-user-ID bits away; the
// mode last, since on a file with an ACL its group bits are the ACL's mask, which it then keeps.
bool AtomicReplace::inherit(const struct stat& old, const FileWrites& writes)
{
    const FileDescriptor from(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now {};
    return from && ::fstat(from.get(), &now) == 0 && unchanged_since_read(old, now) &&
           ::fchown(fd.get(), old.st_uid, old.st_gid) == 0 && writes.copy_attributes(from.get(), fd.get()) &&
           ::fchmod(fd.get(), old.st_mode & 07777) == 0;
}

WriteResult AtomicReplace::commit(std::string_view bytes, const struct stat* old, const FileWrites& writes)
{
    if (!fd)
        return failed_step(old ? "cannot create a temporary file beside it" : "cannot create the file", error);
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
    if (WriteResult taken = take_the_name(old, writes); !taken.ok)
        return taken;
    sync_folder(folder_of(file), writes);
    return {true, {}};
}

// Another program may still put its own file in place between the last look and the rename. An
// exchange swaps it out instead of deleting it, so it can be looked at and put back; a new file
// never replaces one. Where the file system can do neither (EINVAL), a plain rename replaces
// whatever holds the name by then.
WriteResult AtomicReplace::take_the_name(const struct stat* old, const FileWrites& writes)
{
    if (writes.rename(temporary.c_str(), file.c_str(), old ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0)
        return old ? check_swapped_out(*old, writes) : named();
    // EEXIST: a file took the name that a new one was to have; ENOENT: the old file has gone.
    if (errno == EEXIST || errno == ENOENT)
        return old ? changed_since_read_refusal() : name_taken_refusal();
    if ((errno != EINVAL && errno != ENOSYS) || writes.rename(temporary.c_str(), file.c_str(), 0) != 0)
        return failed_step("cannot put the new file in place of the old one", errno);
    return named();
}

WriteResult AtomicReplace::check_swapped_out(const struct stat& old, const FileWrites& writes)
{
    struct stat swapped_out {};
    if (::lstat(temporary.c_str(), &swapped_out) == 0 && unchanged_since_read(old, swapped_out)) {
        ::unlink(temporary.c_str());
        return named();
    }
    if (writes.rename(temporary.c_str(), file.c_str(), RENAME_EXCHANGE) == 0)
        return changed_since_read_refusal();  // theirs is back; the new file goes with the temporary name
    const std::string kept = temporary.string();
    temporary.clear();  // the name holds the other program's file, which must not go
    return {false, "the file was replaced while it was being saved, and the other version could not be put back; "
                   "it is kept as " + kept, SaveFailure::changed_by_another_program};
}

WriteResult AtomicReplace::named()
{
    temporary.clear();
    return {true, {}};
}

}  // namespace tavscr
