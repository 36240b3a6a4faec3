// The one-copy mutex, named per session.
#include "program/windows/instance_mutex.h"

namespace tavscr {

InstanceMutex::InstanceMutex()
    : mutex(CreateMutexW(nullptr, FALSE, L"Local\\tavscr")), taken_before(GetLastError() == ERROR_ALREADY_EXISTS)
{
}

InstanceMutex::~InstanceMutex()
{
    if (mutex)
        CloseHandle(mutex);
}

}  // namespace tavscr
