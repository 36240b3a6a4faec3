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

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffix_length = 6;
// Hidden, and marked as a save's own, so that no name a user gives a file of theirs looks like it.
constexpr std::string_view mark = ".tavscr-save-";

std::string temporary_prefix(std::string_view file_name)
{
    return "." + std::string(file_name) + std::string(mark);
}

bool is_temporary_name(std::string_view prefix, std::string_view name)
{
    return name.size() == prefix.size() + suffix_length && name.starts_with(prefix) &&
           name.substr(prefix.size()).find_first_not_of(letters) == std::string_view::npos;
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
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string name = temporary_prefix(file.filename().string());
    for (std::size_t i = 0; i < suffix_length; ++i)
        name += letters[pick(device)];
    return file.parent_path() / name;
}

void mark_in_use(int fd)
{
    // Where the file system takes no locks, no temporary file ever looks stale: the safe side.
    ::flock(fd, LOCK_EX | LOCK_NB);
}

void remove_stale_temporaries(const std::filesystem::path& file)
{
    const std::string prefix = temporary_prefix(file.filename().string());
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_of(file), error), end;
         !error && entry != end; entry.increment(error)) {
        if (is_temporary_name(prefix, entry->path().filename().string()) && is_stale(entry->path()))
            ::unlink(entry->path().c_str());
    }
}

}  // namespace tavscr
