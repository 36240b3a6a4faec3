// An open Win32 file handle, closed when it goes out of scope.
#pragma once

#include <windows.h>

#include <utility>

namespace tavscr {

// Sole owner of one handle, with INVALID_HANDLE_VALUE standing for none; a move leaves that value
// behind, so two owners never close the same handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle(handle) {}
    FileHandle(FileHandle&& other) noexcept : handle(std::exchange(other.handle, INVALID_HANDLE_VALUE)) {}
    // Swaps rather than closes: the handle held before stays open in other until that is closed or
    // destroyed.
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~FileHandle() { close(); }

    void close()
    {
        if (*this)
            ::CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
    }

    HANDLE get() const { return handle; }
    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle;
};

}  // namespace tavscr
