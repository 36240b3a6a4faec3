// One running copy per user, over a lock on an open file that the kernel drops with its holder.
#include "platform/posix/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/config_folder.h"
#include "platform/posix/own_folder.h"

namespace tavscr {

namespace {

const char lock_name[] = "tavscr.lock";

struct flock whole_file_record()
{
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    return record;
}

// The process of the record lock that the holder sets beside its lock. Unknown while the holder
// has not set it yet, or where it runs in another process namespace (the kernel then gives 0).
std::optional<pid_t> record_holder(int lock_file)
{
    struct flock record = whole_file_record();
    if (fcntl(lock_file, F_GETLK, &record) != 0 || record.l_type == F_UNLCK || record.l_pid <= 0)
        return std::nullopt;
    return record.l_pid;
}

}  // namespace

LockPlaces LockPlaces::of_this_process()
{
    const char* variable = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path session_runtime = variable ? variable : "";
    return {session_runtime.is_absolute() ? session_runtime : std::filesystem::path(),
            "/run/user/" + std::to_string(geteuid()), home_of_user()};
}

std::filesystem::path LockPlaces::own_home_folder() const
{
    if (home.empty())
        return {};
    const std::filesystem::path cache = home / ".cache";
    mkdir(cache.c_str(), 0700);  // one that exists is the user's to keep as it is
    return own_private_folder(cache / "tavscr");
}

InstanceLock::InstanceLock(const LockPlaces& places)
{
    for (const std::filesystem::path& runtime : {places.session_runtime, places.user_runtime})
        if (!runtime.empty() && lock_at(runtime / lock_name))
            return;
    // The folder in the home folder is made only when it is needed.
    if (const std::filesystem::path folder = places.own_home_folder(); !folder.empty())
        lock_at(folder / lock_name);
}

InstanceLock::InstanceLock(std::span<const std::filesystem::path> lock_paths)
{
    for (const std::filesystem::path& path : lock_paths)
        if (lock_at(path))
            return;
}

bool InstanceLock::lock_at(const std::filesystem::path& path)
{
    const FileDescriptor folder = open_private_folder(path.parent_path());
    if (!folder)
        return false;
    FileDescriptor candidate(
        openat(folder.get(), path.filename().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!candidate)
        return false;
    // flock, which belongs to this open file, decides; a record lock, which belongs to the process
    // and so carries its number, only names the holder to a second copy.
    if (flock(candidate.get(), LOCK_EX | LOCK_NB) == 0) {
        struct flock record = whole_file_record();
        fcntl(candidate.get(), F_SETLK, &record);
        file = std::move(candidate);
        lock_path = path;
        return true;
    }
    if (errno != EWOULDBLOCK)
        return false;
    held_elsewhere = true;
    other_pid = record_holder(candidate.get());
    lock_path = path;
    return true;
}

}  // namespace tavscr
