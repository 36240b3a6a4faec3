// One running copy per user, over Qt's lock file with its dead-holder detection.
#include "platform/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace tavscr {

InstanceLock::InstanceLock(const QString& lock_path) : file(lock_path)
{
    // Held for the whole run: age never makes it stale, only a holder that no longer runs.
    file.setStaleLockTime(0);
    held_elsewhere = !file.tryLock(0) && file.error() == QLockFile::LockFailedError;
}

QString InstanceLock::default_path()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QStringLiteral("/tavscr.lock");
}

}  // namespace tavscr
