// The cleaning up of the temporary files that no live save holds.
#include "platform/win32/temporary_files.h"

#include <windows.h>

#include <system_error>

#include "platform/win32/file_handle.h"

namespace tavscr {
namespace {

// Opened without sharing, which fails while a save holds it; the close then deletes it.
void remove_if_unheld(const std::filesystem::path& candidate)
{
    const FileHandle held(::CreateFileW(candidate.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

void remove_stale_temporaries(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(L".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code type_error;
        if (is_temporary_name(file, entry->path().filename()) && entry->is_regular_file(type_error))
            remove_if_unheld(entry->path());
    }
}

}  // namespace tavscr
