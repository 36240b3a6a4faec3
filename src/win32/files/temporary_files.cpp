// Temporary file names, and the cleaning up of those that no live save holds.
#include "win32/files/temporary_files.h"

#include <windows.h>

#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "win32/files/file_handle.h"

namespace tavscr {
namespace {

constexpr std::wstring_view letters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffix_length = 6;

// Case-sensitive on purpose: a name that only looks like ours in another case is someone else's.
bool is_temporary_name(std::wstring_view file_name, std::wstring_view name)
{
    if (name.size() != file_name.size() + 1 + suffix_length || !name.starts_with(file_name) ||
        name[file_name.size()] != L'.')
        return false;
    return name.substr(file_name.size() + 1).find_first_not_of(letters) == std::wstring_view::npos;
}

// Opened without sharing, which fails while a save holds it; the close then deletes it.
void remove_if_unheld(const std::filesystem::path& candidate)
{
    const FileHandle held(::CreateFileW(candidate.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

std::filesystem::path temporary_name(const std::filesystem::path& file)
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::wstring suffix(suffix_length, L' ');
    for (wchar_t& c : suffix)
        c = letters[pick(device)];
    std::filesystem::path name = file;
    name += L"." + suffix;
    return name;
}

void remove_stale_temporaries(const std::filesystem::path& file)
{
    const std::wstring file_name = file.filename().native();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(L".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code type_error;
        if (is_temporary_name(file_name, entry->path().filename().native()) && entry->is_regular_file(type_error))
            remove_if_unheld(entry->path());
    }
}

}  // namespace tavscr
