// Keeps Qt's D-Bus use from starting a session bus where none runs.
#pragma once

#include <optional>
#include <string>

namespace tavscr {

// What DBUS_SESSION_BUS_ADDRESS has to be set to, from its present value and $XDG_RUNTIME_DIR
// (null when unset): nothing when it is set; the runtime folder's bus when that is a socket of this
// user, as libdbus itself looks for it; otherwise "disabled:", which libdbus refuses as an unknown
// transport instead of autolaunching dbus-launch, whose bus would outlive us.
std::optional<std::string> session_bus_address(const char* address, const char* runtime_folder);

// Sets that address in the environment; to be called before Qt starts.
void keep_session_bus_from_autolaunch();

}  // namespace tavscr
