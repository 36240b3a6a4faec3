// One running copy per user, over a lock on an open file that the kernel drops with its holder.
#include "qt/instance_lock.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include "posix/private_temp_folder.h"
#include "qt/file_path.h"

namespace tavscr {

namespace {

const char lock_name[] = "tavscr.lock";

QString runtime_lock_path()
{
    // Read directly: Qt's own lookup warns on stderr when the variable is unset, as hosts leave it.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) ? runtime + '/' + lock_name : QString();
}

// Makes the private folder; empty when there can be none.
QString fallback_lock_path()
{
    const std::filesystem::path folder = private_temp_folder(to_path(QDir::tempPath()), "tavscr");
    return folder.empty() ? QString() : to_qstring(folder / lock_name);
}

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

InstanceLock::InstanceLock()
{
    // The fallback folder is made only when it is needed.
    if (!lock_at(runtime_lock_path()))
        lock_at(fallback_lock_path());
}

InstanceLock::InstanceLock(const QStringList& lock_paths)
{
    for (const QString& path : lock_paths)
        if (lock_at(path))
            return;
}

bool InstanceLock::lock_at(const QString& path)
{
    const std::filesystem::path lock_path = to_path(path);
    const FileDescriptor folder = open_private_folder(lock_path.parent_path());
    if (!folder)
        return false;
    FileDescriptor candidate(
        openat(folder.get(), lock_path.filename().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!candidate)
        return false;
    // flock, which belongs to this open file, decides; a record lock, which belongs to the process
    // and so carries its number, only names the holder to a second copy.
    if (flock(candidate.get(), LOCK_EX | LOCK_NB) == 0) {
        struct flock record = whole_file_record();
        fcntl(candidate.get(), F_SETLK, &record);
        file = std::move(candidate);
        return true;
    }
    if (errno != EWOULDBLOCK)
        return false;
    held_elsewhere = true;
    other_pid = record_holder(candidate.get());
    return true;
}

}  // namespace tavscr
