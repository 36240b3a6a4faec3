// Saving on Windows through a temporary file beside the old one, written through, keeping attributes and access list.
#include "core/profile/file_save.h"

#include <windows.h>
#include <aclapi.h>

#include <utility>

#include "platform/win32/file_handle.h"
#include "platform/win32/file_writes.h"
#include "platform/win32/regular_file.h"
#include "platform/win32/system_error.h"
#include "platform/win32/temporary_files.h"

namespace tavscr {
namespace {

// The temporary file of one save; it is deleted unless it has become the file.
class Temporary {
public:
    explicit Temporary(const std::filesystem::path& file)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = temporary_name(file);
            // Not shared until it is complete, which also tells a later save that it is in use.
            handle = FileHandle(::CreateFileW(candidate.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
            if (handle) {
                name = std::move(candidate);
                return;
            }
            error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return;
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary()
    {
        handle.close();
        if (!name.empty())
            ::DeleteFileW(name.c_str());
    }

    HANDLE get() const { return handle.get(); }
    DWORD creation_error() const { return handle ? ERROR_SUCCESS : error; }
    const std::filesystem::path& path() const { return name; }
    void close() { handle.close(); }
    void taken() { name.clear(); }  // its name is now the file's

private:
    FileHandle handle;
    std::filesystem::path name;
    DWORD error = ERROR_SUCCESS;
};

// The new file takes the old one's name by a rename, the one step a kill cannot split (ReplaceFileW
// under Wine moves the old file away first), so it is given the old one's attributes and security first.
bool keep_attributes(HANDLE temporary, DWORD old_attributes)
{
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO info{};
    info.FileAttributes = (old_attributes & kept) ? old_attributes & kept : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(temporary, FileBasicInfo, &info, sizeof info);
}

// The old file's access list, as it stands: protected from its folder's or inheriting from it.
// A file system without access lists has none to keep.
DWORD keep_security(HANDLE temporary, const std::filesystem::path& file)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                nullptr, &descriptor) != ERROR_SUCCESS)
        return ERROR_SUCCESS;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION inheritance =
        (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
    const DWORD error = dacl ? ::SetSecurityInfo(temporary, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance,
                                                 nullptr, nullptr, dacl, nullptr)
                             : ERROR_SUCCESS;
    ::LocalFree(descriptor);
    return error;
}

// Whether the name still holds what the save started from: the file read, or nothing.
WriteResult still_as_read(const std::filesystem::path& file, const BY_HANDLE_FILE_INFORMATION* old)
{
    BY_HANDLE_FILE_INFORMATION now{};
    const DWORD error = file_information(file, now);
    if (error == ERROR_FILE_NOT_FOUND && !old)
        return {true, {}};
    if (error != ERROR_SUCCESS)
        return failed_step("cannot examine the file", error);
    if (!old)
        return name_taken_refusal();
    if (!unchanged_since_read(*old, now))
        return changed_since_read_refusal();
    return {true, {}};
}

// A file that appeared where there was none is never replaced.
WriteResult put_in_place(const std::filesystem::path& file, Temporary& temporary, bool replacing)
{
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replacing ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!::MoveFileExW(temporary.path().c_str(), file.c_str(), flags)) {
        const DWORD error = ::GetLastError();
        if (!replacing && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
            return name_taken_refusal();
        return failed_step(replacing ? "cannot put the new file in place of the old one" : "cannot create the file",
                           error);
    }
    temporary.taken();
    return {true, {}};
}

}  // namespace

// The temporary file takes the file's name in one rename; a file that appeared meanwhile is never replaced.
WriteResult save_file(const std::filesystem::path& file, std::string_view bytes, const RegularFile& old,
                      const FileWrites& writes)
{
    const bool replacing = old.status == RegularFile::Status::read;
    if (replacing && (old.info->dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        return {false, "the file is read-only (its read-only attribute is set)", SaveFailure::read_only_file};
    remove_stale_temporaries(file);
    Temporary temporary(file);
    if (const DWORD error = temporary.creation_error())
        return failed_step(replacing ? "cannot create a temporary file beside it" : "cannot create the file", error);
    if (replacing && !keep_attributes(temporary.get(), old.info->dwFileAttributes))
        return failed_step("cannot give the new file the old one's attributes", ::GetLastError());
    if (const DWORD error = replacing ? keep_security(temporary.get(), file) : ERROR_SUCCESS)
        return failed_step("cannot give the new file the old one's access rights", error);
    if (const DWORD error = write_all(writes, temporary.get(), bytes))
        return failed_step("cannot write the new file", error);
    if (!writes.flush(temporary.get()))
        return failed_step("cannot write the new file to disk", ::GetLastError());
    if (WriteResult unchanged = still_as_read(file, replacing ? old.info.get() : nullptr); !unchanged.ok)
        return unchanged;
    // Closed for the rename; from here to it a kill leaves the temporary file, which the next save removes.
    temporary.close();
    return put_in_place(file, temporary, replacing);
}

}  // namespace tavscr
