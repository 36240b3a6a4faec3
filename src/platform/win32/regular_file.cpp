// Reading a whole small regular file; a folder, a device or a pipe is refused before any read.
#include "platform/win32/regular_file.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/win32/file_handle.h"
#include "platform/win32/system_error.h"

namespace tavscr {
namespace {

RegularFile failure(DWORD error)
{
    RegularFile file;
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    file.status = missing ? RegularFile::Status::missing : RegularFile::Status::failed;
    file.error = system_error(error);
    return file;
}

RegularFile with_status(RegularFile::Status status)
{
    RegularFile file;
    file.status = status;
    return file;
}

std::uint64_t size_of(const BY_HANDLE_FILE_INFORMATION& info)
{
    return std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
}

FileHandle open_for_reading(const std::filesystem::path& path)
{
    // Shared in every way, so that an editor holding the file open does not stop the read.
    return FileHandle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool is_regular(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info)
{
    return ::GetFileType(handle) == FILE_TYPE_DISK && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

bool unchanged_since_read(const BY_HANDLE_FILE_INFORMATION& read, const BY_HANDLE_FILE_INFORMATION& now)
{
    return now.dwVolumeSerialNumber == read.dwVolumeSerialNumber && now.nFileIndexHigh == read.nFileIndexHigh &&
           now.nFileIndexLow == read.nFileIndexLow && size_of(now) == size_of(read) &&
           ::CompareFileTime(&now.ftLastWriteTime, &read.ftLastWriteTime) == 0;
}

DWORD file_information(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info)
{
    const FileHandle file = open_for_reading(path);
    if (!file || !::GetFileInformationByHandle(file.get(), &info))
        return ::GetLastError();
    return ERROR_SUCCESS;
}

RegularFile read_regular_file(const std::filesystem::path& path, std::size_t max_bytes)
{
    // Looked at first so that a folder is not opened; the open file is checked again, since
    // another may have been put in its place in between.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failure(::GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return with_status(RegularFile::Status::not_regular);

    const FileHandle handle = open_for_reading(path);
    if (!handle)
        return failure(::GetLastError());
    auto info = std::make_shared<FileInfo>();
    if (!::GetFileInformationByHandle(handle.get(), info.get())) {
        // A device has no such information; a disk file always has it.
        return ::GetFileType(handle.get()) == FILE_TYPE_DISK ? failure(::GetLastError())
                                                               : with_status(RegularFile::Status::not_regular);
    }
    if (!is_regular(handle.get(), *info))
        return with_status(RegularFile::Status::not_regular);
    RegularFile file;
    file.size = size_of(*info);
    file.info = std::move(info);
    if (file.size > max_bytes) {
        file.status = RegularFile::Status::too_large;
        return file;
    }

    // Chunked, so a file that grows while it is read costs no more than the limit.
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(handle.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr))
            return failure(::GetLastError());
        if (got == 0)
            break;
        if (file.bytes.size() + got > max_bytes) {
            file.status = RegularFile::Status::too_large;
            file.bytes.clear();
            return file;
        }
        file.bytes.append(chunk.data(), got);
    }
    file.status = RegularFile::Status::read;
    return file;
}

}  // namespace tavscr
