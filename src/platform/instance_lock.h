// One running copy per user: a lock that the system releases when its holder dies.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace tavscr {

class InstanceLock {
public:
    // The runtime folder's lock; where none can be made there (a folder that is not writable),
    // the one in a private folder under the temporary folder.
    InstanceLock();
    // Tries each place in turn until one holds a lock, ours or another copy's.
    explicit InstanceLock(const QStringList& lock_paths);

    // Only a lock that another live copy holds counts; a lock we cannot create does not stop us.
    bool another_copy_running() const { return held_elsewhere; }

    static QString runtime_path();
    static QString fallback_path();  // makes the private folder; empty when there can be none

private:
    bool lock_at(const QString& path);  // false when no lock can be made there

    std::unique_ptr<QLockFile> file;
    bool held_elsewhere = false;
};

}  // namespace tavscr
