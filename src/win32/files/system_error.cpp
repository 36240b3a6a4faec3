// Win32 error messages from the system's message table, converted from UTF-16 to UTF-8.
#include "win32/files/system_error.h"

#include <string>

namespace tavscr {

// Turns Win32 error codes and wide paths into UTF-8 text: a code gets its wording from
// system_message and then passes through utf8_from_wide, which paths use directly. A
// std::error_code made here finds its message by the same route.
std::string utf8_from_wide(std::wstring_view text)
{
    if (text.empty())
        return {};
    // The first call only measures: given no output buffer it returns the bytes needed, without a
    // terminating null, since the text's length is passed explicitly.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                          nullptr);
    return bytes;
}

namespace {

std::wstring system_message(DWORD error)
{
    wchar_t* buffer = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text and store its address in buffer, hence
    // the cast and the LocalFree.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message(buffer, length);
    ::LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                                message.back() == L'.'))
        message.pop_back();
    // A code without system text, say 99999, becomes "error 99999".
    return message.empty() ? L"error " + std::to_wstring(error) : message;
}

class SystemCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }
    std::string message(int error) const override { return error_text(static_cast<DWORD>(error)); }
};

}  // namespace

std::error_code system_error(DWORD error)
{
    // Error codes keep a pointer to their category and compare it by address, so there must be one
    // lasting object.
    static const SystemCategory category;
    return {static_cast<int>(error), category};
}

std::string error_text(DWORD error)
{
    return utf8_from_wide(system_message(error));
}

std::string failure_reason(std::string_view what, DWORD error)
{
    return std::string(what) + ": " + error_text(error);
}

std::string utf8_of(const std::filesystem::path& path)
{
    return utf8_from_wide(path.native());
}

}  // namespace tavscr
