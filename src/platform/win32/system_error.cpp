// Win32 error messages from the system's message table, converted from UTF-16 to UTF-8, and what they mean to the user.
#include "platform/win32/system_error.h"

#include <string>

namespace tavscr {

// Turns Win32 error codes into UTF-8 text and into std::error_code values. The text runs from the
// system's message table through a trim to the UTF-8 conversion. An error code carries just the
// number and the category, which looks up the text or the portable condition when asked.
std::string utf8_from_wide(std::wstring_view text)
{
    if (text.empty())
        return {};
    // The first call only measures. With the length given, no terminating null is counted: a lone
    // é is one wide character and gives size 2.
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
    // The system allocates the buffer, hence the LocalFree once the text is copied. Inserts are
    // ignored because no arguments are passed to fill placeholders such as %1.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message(buffer, length);
    ::LocalFree(buffer);
    // "Access is denied.\r\n" becomes "Access is denied", which fits inside a longer sentence.
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                                message.back() == L'.'))
        message.pop_back();
    return message.empty() ? L"error " + std::to_wstring(error) : message;
}

// The portable condition of the Win32 errors a save meets, so that shared code can tell the user
// what each means.
struct Condition {
    DWORD error;
    std::errc condition;
};

constexpr Condition conditions[] = {
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_PRIVILEGE_NOT_HELD, std::errc::operation_not_permitted},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_USER_MAPPED_FILE, std::errc::device_or_resource_busy},
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_CANT_RESOLVE_FILENAME, std::errc::too_many_symbolic_link_levels},
    {ERROR_CRC, std::errc::io_error},
    {ERROR_READ_FAULT, std::errc::io_error},
    {ERROR_WRITE_FAULT, std::errc::io_error},
    {ERROR_GEN_FAILURE, std::errc::io_error},
    {ERROR_NOT_READY, std::errc::io_error},
};

class SystemCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }
    std::string message(int error) const override { return error_text(static_cast<DWORD>(error)); }
    // Lets shared code compare with std::errc: both ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL
    // equal no_space_on_device.
    std::error_condition default_error_condition(int error) const noexcept override
    {
        for (const Condition& known : conditions) {
            if (known.error == static_cast<DWORD>(error))
                return std::make_error_condition(known.condition);
        }
        // A code not in the table keeps its number in this category, so it equals no std::errc
        // value.
        return {error, *this};
    }
};

}  // namespace

std::error_code system_error(DWORD error)
{
    // One static instance, because an error_code keeps only a pointer to its category and
    // categories compare by address.
    static const SystemCategory category;
    return {static_cast<int>(error), category};
}

std::string error_text(DWORD error)
{
    return utf8_from_wide(system_message(error));
}

WriteResult failed_step(std::string_view what, DWORD error)
{
    // The std::error_code argument selects the other overload, so this does not call itself.
    return failed_step(what, system_error(error));
}

std::string utf8_of(const std::filesystem::path& path)
{
    return utf8_from_wide(path.native());
}

}  // namespace tavscr
