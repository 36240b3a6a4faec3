// One running copy per user: a lock that the system releases when its holder dies.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

#include "posix/file_descriptor.h"

namespace tavscr {

// Held on the open lock file for as long as the object lives; what the file holds never matters.
class InstanceLock {
public:
    // The runtime folder's lock; where that folder is not this user's private folder, or no lock
    // can be made there, the one in a private folder under the temporary folder.
    InstanceLock();
    // Tries each place in turn until one holds a lock, ours or another copy's. A place counts only
    // in a private folder of this user's (see open_private_folder).
    explicit InstanceLock(const QStringList& lock_paths);

    // Only a lock that another live copy holds counts; a lock we cannot create does not stop us.
    bool another_copy_running() const { return held_elsewhere; }
    // That copy's process number, when the system can tell it.
    std::optional<pid_t> other_copy_pid() const { return other_pid; }

private:
    bool lock_at(const QString& path);  // false when no lock can be made there

    FileDescriptor file;
    bool held_elsewhere = false;
    std::optional<pid_t> other_pid;
};

}  // namespace tavscr
