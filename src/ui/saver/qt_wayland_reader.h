// The program's own Wayland connection read with the rest of Qt's main-thread events.
#pragma once

#include <memory>
#include <string>

namespace tavscr {

class WaylandConnection;

// The one connection, read from Qt's loop while anybody holds it; null with a reason in error.
std::shared_ptr<WaylandConnection> qt_read_wayland_connection(std::string& error);

}  // namespace tavscr
