// The calling thread in a COM apartment of its own for as long as this lives, where it was in none.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace tavscr {

class ComApartment {
public:
    ComApartment() : joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (joined)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined;  // every successful join, even of an apartment the thread was in, is left once
};

}  // namespace tavscr
