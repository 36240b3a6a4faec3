// The calls through which a save's bytes reach the disk, replaceable so tests can make them fail.
#pragma once

#include <windows.h>

#include <string_view>

namespace tavscr {

class FileWrites {
public:
    virtual ~FileWrites() = default;
    // As WriteFile: FALSE with the thread's last error set when it fails.
    virtual BOOL write(HANDLE file, const void* data, DWORD size, DWORD* written) const;
    virtual BOOL flush(HANDLE file) const;  // as FlushFileBuffers
};

// Writes every byte, through short writes; an error code, 0 (ERROR_SUCCESS) when all were written.
DWORD write_all(const FileWrites& writes, HANDLE file, std::string_view bytes);

}  // namespace tavscr
