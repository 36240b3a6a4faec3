// One running copy per user: a lock that the system releases when its holder dies.
#pragma once

#include <QLockFile>
#include <QString>

namespace tavscr {

class InstanceLock {
public:
    explicit InstanceLock(const QString& lock_path = default_path());

    // Only a lock that another live copy holds counts; a lock we cannot create does not stop us.
    bool another_copy_running() const { return held_elsewhere; }

    static QString default_path();

private:
    QLockFile file;
    bool held_elsewhere = false;
};

}  // namespace tavscr
