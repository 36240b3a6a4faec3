// One running copy per user, over Qt's lock file with its dead-holder detection.
#include "platform/instance_lock.h"

#include <QDir>

#include "platform/file_path.h"
#include "platform/private_temp_folder.h"

namespace tavscr {

InstanceLock::InstanceLock()
{
    // The fallback folder is made only when it is needed.
    if (!lock_at(runtime_path()))
        lock_at(fallback_path());
}

InstanceLock::InstanceLock(const QStringList& lock_paths)
{
    for (const QString& path : lock_paths)
        if (lock_at(path))
            return;
}

bool InstanceLock::lock_at(const QString& path)
{
    if (path.isEmpty())
        return false;
    file = std::make_unique<QLockFile>(path);
    // Held for the whole run: age never makes it stale, only a holder that no longer runs.
    file->setStaleLockTime(0);
    if (file->tryLock(0))
        return true;
    held_elsewhere = file->error() == QLockFile::LockFailedError;
    return held_elsewhere;
}

QString InstanceLock::runtime_path()
{
    // Read directly: Qt's own lookup warns on stderr when the variable is unset, as hosts leave it.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) ? runtime + QStringLiteral("/tavscr.lock") : QString();
}

QString InstanceLock::fallback_path()
{
    const std::filesystem::path folder = private_temp_folder(to_path(QDir::tempPath()), "tavscr");
    return folder.empty() ? QString() : to_qstring(folder / "tavscr.lock");
}

}  // namespace tavscr
