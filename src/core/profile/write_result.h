// The outcome of a save or a folder's creation, as the user is told it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tavscr {

// Why a save failed, told apart by what the user can do about it; the dialog words each one.
enum class SaveFailure {
    not_permitted,               // the system refuses this user the write
    read_only_file,              // the file's own read-only mode or attribute
    read_only_drive,             // the file system or the medium takes no writes
    disk_full,
    in_use,                      // another program holds the file
    changed_by_another_program,  // replaced or rewritten since it was read
    name_taken,                  // another program made a file of that name meanwhile
    not_a_file,                  // a folder, a device or a FIFO in the file's place
    too_large,
    unreadable_encoding,         // text the program cannot read, so cannot save back
    unreadable,
    no_folder,
    not_a_folder,                // a file where a folder of the path should be
    link_loop,
    device_error,                // the disk or the connection to it failed
    other,
};

struct WriteResult {
    bool ok = false;
    std::string reason;  // the step that failed and the system's own words, in English; empty on success
    SaveFailure failure = SaveFailure::other;  // what the user is told; meaningless on success
};

// What a system error means to the user: the error's portable condition, else other.
SaveFailure failure_of(std::error_code error);

// A failed step: "what: the system's words", and what the error means to the user.
WriteResult failed_step(std::string_view what, std::error_code error);

}  // namespace tavscr
