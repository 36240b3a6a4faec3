// Reads a string of a program's version resource back, as Windows' file properties show it.
//   version_text.exe FILE NAME   prints the value of NAME (FileDescription, ProductName...) in UTF-8,
//                                in the file's first language; exits 1 when there is none
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/system_error.h"

namespace {

struct Translation {
    WORD language;
    WORD code_page;
};

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fputs("usage: version_text FILE NAME\n", stderr);
        return 2;
    }
    DWORD unused = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(argv[1], &unused));
    if (info.empty() || !GetFileVersionInfoW(argv[1], 0, static_cast<DWORD>(info.size()), info.data())) {
        std::fprintf(stderr, "no version resource: %s\n", tavscr::error_text(GetLastError()).c_str());
        return 1;
    }
    void* found = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &found, &length) || length < sizeof(Translation)) {
        std::fputs("no translation in the version resource\n", stderr);
        return 1;
    }
    const auto* first = static_cast<const Translation*>(found);
    wchar_t block[9];
    std::swprintf(block, 9, L"%04x%04x", first->language, first->code_page);
    const std::wstring path = L"\\StringFileInfo\\" + std::wstring(block) + L"\\" + argv[2];
    if (!VerQueryValueW(info.data(), path.c_str(), &found, &length)) {
        std::fprintf(stderr, "no %s in the version resource\n", tavscr::utf8_from_wide(path).c_str());
        return 1;
    }
    std::printf("%s\n", tavscr::utf8_from_wide(static_cast<const wchar_t*>(found)).c_str());
    return 0;
}
