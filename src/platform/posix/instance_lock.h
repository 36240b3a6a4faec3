// One running copy per user: a lock that the system releases when its holder dies.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <sys/types.h>

#include "platform/posix/file_descriptor.h"

namespace tavscr {

// Where one user's lock may live, in the order tried. A runtime folder is used only as it is:
// a real folder of this user's that no one else may enter.
struct LockPlaces {
    std::filesystem::path session_runtime;  // $XDG_RUNTIME_DIR; empty when unset or not absolute
    std::filesystem::path user_runtime;     // the one the system makes for this user at login
    std::filesystem::path home;             // its .cache/tavscr is made private when needed

    // From this process: its environment for the first, its user alone for the others, so that a
    // copy started by a host that clears the environment finds the same lock as a session's.
    static LockPlaces of_this_process();

    // The program's private folder in the home (.cache/tavscr), made when missing; empty when
    // none can be had.
    std::filesystem::path own_home_folder() const;
};

// Held on the open lock file for as long as the object lives; what the file holds never matters.
class InstanceLock {
public:
    InstanceLock() : InstanceLock(LockPlaces::of_this_process()) {}
    explicit InstanceLock(const LockPlaces& places);
    // Tries each place in turn until one holds a lock, ours or another copy's. A place counts only
    // in a private folder of this user's (see open_private_folder).
    explicit InstanceLock(std::span<const std::filesystem::path> lock_paths);

    // Only a lock that another live copy holds counts; a lock we cannot create does not stop us.
    bool another_copy_running() const { return held_elsewhere; }
    // That copy's process number, when the system can tell it.
    std::optional<pid_t> other_copy_pid() const { return other_pid; }
    // Where a lock was taken or found; empty when none could be made anywhere.
    const std::filesystem::path& place() const { return lock_path; }

private:
    bool lock_at(const std::filesystem::path& path);  // false when no lock can be made there

    FileDescriptor file;
    std::filesystem::path lock_path;
    bool held_elsewhere = false;
    std::optional<pid_t> other_pid;
};

}  // namespace tavscr
