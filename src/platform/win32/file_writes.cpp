// The system's own write calls, and a write loop that checks every byte.
#include "platform/win32/file_writes.h"

#include <algorithm>
#include <cstddef>

#include "core/profile/file_save.h"

namespace tavscr {

const FileWrites& system_file_writes()
{
    static const FileWrites writes;
    return writes;
}

BOOL FileWrites::write(HANDLE file, const void* data, DWORD size, DWORD* written) const
{
    return ::WriteFile(file, data, size, written, nullptr);
}

BOOL FileWrites::flush(HANDLE file) const
{
    return ::FlushFileBuffers(file);
}

DWORD write_all(const FileWrites& writes, HANDLE file, std::string_view bytes)
{
    constexpr std::size_t most_per_call = 1 << 20;  // a DWORD's range, with room to spare
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD size = static_cast<DWORD>(std::min(bytes.size() - done, most_per_call));
        DWORD wrote = 0;
        if (!writes.write(file, bytes.data() + done, size, &wrote))
            return ::GetLastError();
        if (wrote == 0)
            return ERROR_DISK_FULL;  // no progress and no error: the device takes no more
        done += wrote;
    }
    return ERROR_SUCCESS;
}

}  // namespace tavscr
