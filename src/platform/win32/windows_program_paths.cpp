// tavscr.scr's settings and help paths: the shared rule with Windows' folders and write check.
#include "platform/win32/windows_program_paths.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/file_handle.h"
#include "platform/win32/temporary_files.h"

namespace tavscr {

namespace {

// A file made and deleted at once; named as a save's temporary file, so that the next save
// removes one that a kill left behind.
bool can_make_file_in(const std::filesystem::path& folder)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::filesystem::path probe = temporary_name(folder / L"tavscr.ini");
        const FileHandle file(::CreateFileW(probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (file)
            return true;
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

std::filesystem::path running_program_folder()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);  // cut short: long paths go beyond MAX_PATH
    }
}

}  // namespace

std::filesystem::path app_data_folder()
{
    wchar_t* folder = nullptr;
    std::filesystem::path found;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        found = folder;
    ::CoTaskMemFree(folder);
    return found;
}

bool writable_on_windows(const std::filesystem::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return can_make_file_in(path);
    // On a file the attribute does forbid writes, whoever asks. Opening changes nothing: no write follows.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return false;
    return static_cast<bool>(FileHandle(::CreateFileW(path.c_str(), GENERIC_WRITE,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

FileLocations windows_program_paths(const std::filesystem::path& program_folder,
                                    const std::filesystem::path& app_data_folder)
{
    return file_locations({.program = program_folder, .config = app_data_folder}, writable_on_windows);
}

FileLocations windows_program_paths()
{
    return windows_program_paths(running_program_folder(), app_data_folder());
}

}  // namespace tavscr
