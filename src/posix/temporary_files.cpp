// Temporary file names, and the advisory lock that tells a live save's file from a dead one's.
#include "posix/temporary_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "posix/file_descriptor.h"

namespace tavscr {
namespace {

// Builds temporary names from a file's own name, a dot and six random characters, and clears away
// abandoned ones. mark_in_use holds an flock on an open temporary file, and
// remove_stale_temporaries unlinks a matching name only after is_stale could take that lock
// itself.
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffix_length = 6;

bool is_temporary_name(std::string_view file_name, std::string_view name)
{
    // For "a.ini" only 12-character names such as "a.ini.Xy12Zb" pass. The length is tested first,
    // which keeps the index of the dot in range.
    if (name.size() != file_name.size() + 1 + suffix_length || !name.starts_with(file_name) ||
        name[file_name.size()] != '.')
        return false;
    return name.substr(file_name.size() + 1).find_first_not_of(letters) == std::string_view::npos;
}

bool is_stale(const std::filesystem::path& candidate)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW makes it fail on a symbolic
    // link.
    const FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    // An flock belongs to the open file, so a save in this same process also makes the attempt
    // fail.
    return fd && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::filesystem::path temporary_name(const std::filesystem::path& file)
{
    std::random_device device;
    // Both bounds are included, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string suffix(suffix_length, ' ');
    for (char& c : suffix)
        c = letters[pick(device)];
    std::filesystem::path name = file;
    name += "." + suffix;
    return name;
}

void mark_in_use(int fd)
{
    // Where the file system takes no locks, no temporary file ever looks stale: the safe side.
    ::flock(fd, LOCK_EX | LOCK_NB);
}

void remove_stale_temporaries(const std::filesystem::path& file)
{
    const std::string file_name = file.filename().string();
    std::error_code error;
    // A folder that cannot be opened or read further ends the loop quietly.
    for (std::filesystem::directory_iterator entry(folder_of(file), error), end;
         !error && entry != end; entry.increment(error)) {
        if (is_temporary_name(file_name, entry->path().filename().string()) && is_stale(entry->path()))
            ::unlink(entry->path().c_str());
    }
}

}  // namespace tavscr
