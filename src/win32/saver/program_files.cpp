// The program's own folder, from the module's full path, whatever its length.
#include "win32/saver/program_files.h"

#include <windows.h>

#include <string>

namespace tavscr {

namespace {

std::filesystem::path program_folder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

ProgramFiles program_files()
{
    const std::filesystem::path folder = program_folder();
    return {folder / L"tavscr.ini", folder / L"tavscr.hlp"};
}

}  // namespace tavscr
