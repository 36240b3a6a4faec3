// The session bus address that stops libdbus from autolaunching a bus for this process.
#include "frontend/qt/module/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavscr {

namespace {

// A D-Bus address value: every byte but the few the address syntax leaves as they are as %xx.
std::string escaped(const std::string& value)
{
    std::string text;
    for (const unsigned char c : value) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || (c != 0 && std::strchr("-_/.\\*", c) != nullptr)) {
            text += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            text += hex;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> session_bus_address(const char* address, const char* runtime_folder)
{
    if (address != nullptr)
        return std::nullopt;
    if (runtime_folder != nullptr && runtime_folder[0] == '/') {
        const std::string bus = std::string(runtime_folder) + "/bus";
        struct stat status {};
        if (::lstat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid())
            return "unix:path=" + escaped(bus);
    }
    return "disabled:";
}

void keep_session_bus_from_autolaunch()
{
    constexpr const char* variable = "DBUS_SESSION_BUS_ADDRESS";
    if (const auto address = session_bus_address(std::getenv(variable), std::getenv("XDG_RUNTIME_DIR")))
        ::setenv(variable, address->c_str(), 1);
}

}  // namespace tavscr
