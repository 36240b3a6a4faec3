// File writes that fail on purpose: no space after some bytes, short writes, a failed flush, or another
// program's change to the file in the middle of a save.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/win32/file_writes.h"

namespace tavscr::testing {

class FaultyWrites final : public FileWrites {
public:
    std::size_t room = static_cast<std::size_t>(-1);  // bytes written before writes fail
    DWORD write_error = ERROR_DISK_FULL;
    DWORD most_per_call = static_cast<DWORD>(-1);
    DWORD flush_error = ERROR_SUCCESS;
    mutable std::function<void()> during_write;  // run once, before the first write

    BOOL write(HANDLE file, const void* data, DWORD size, DWORD* written) const override
    {
        if (during_write)
            std::exchange(during_write, nullptr)();
        if (done >= room) {
            ::SetLastError(write_error);
            return FALSE;
        }
        const DWORD allowed = static_cast<DWORD>(std::min<std::size_t>({size, most_per_call, room - done}));
        const BOOL wrote = FileWrites::write(file, data, allowed, written);
        done += wrote ? *written : 0;
        return wrote;
    }

    BOOL flush(HANDLE file) const override
    {
        if (flush_error == ERROR_SUCCESS)
            return FileWrites::flush(file);
        ::SetLastError(flush_error);
        return FALSE;
    }

private:
    mutable std::size_t done = 0;
};

}  // namespace tavscr::testing
