// The one-copy test: a named mutex, which Windows releases when the copy holding it ends.
#pragma once

#include <windows.h>

namespace tavscr {

class InstanceMutex {
public:
    InstanceMutex();
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;
    ~InstanceMutex();

    bool another_copy_runs() const { return taken_before; }

private:
    HANDLE mutex = nullptr;
    bool taken_before = false;
};

}  // namespace tavscr
