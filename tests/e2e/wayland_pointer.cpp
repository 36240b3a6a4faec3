// A virtual pointer on a wlroots compositor's seat, driven by lines on stdin, for end-to-end tests.
//
// Usage: wayland_pointer WIDTH HEIGHT, with the size of the whole output layout in pixels. It speaks
// the Wayland wire protocol itself, so it needs no Wayland development files. Commands, one a line:
//   move X Y     the pointer to (X, Y) in layout pixels
//   click        the left button pressed and released
// Each command is answered by "ok" once the compositor has handled it. End of input ends the pointer.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Connects to the compositor's Unix socket, binds the seat and the virtual pointer manager, and
// turns stdin lines into requests on one pointer object. Message gathers 32-bit argument words and
// writes them behind a header; Connection owns the socket, hands out object ids and reads events.
// The order in main matters: the registry has to be requested and a round trip completed before
// bind can find a global by its interface name. Every accepted command ends with another round
// trip, so its "ok" means processed, not merely sent.
constexpr std::uint32_t display_id = 1;
constexpr std::uint32_t registry_id = 2;
constexpr std::uint32_t left_button = 0x110;  // BTN_LEFT of linux/input-event-codes.h

[[noreturn]] void die(const std::string& why)
{
    std::cerr << "wayland_pointer: " << why << '\n';
    std::exit(1);
}

class Message {
public:
    Message& u32(std::uint32_t value)
    {
        words.push_back(value);
        return *this;
    }
    // A string travels as its length with the closing NUL, then its bytes filled up with zeros to
    // whole words. "wl_seat" has 7 characters, so the length is 8 and (8 + 3) / 4 = 2 words
    // follow.
    Message& text(const std::string& value)
    {
        const std::size_t length = value.size() + 1;
        u32(static_cast<std::uint32_t>(length));
        std::vector<std::uint32_t> padded((length + 3) / 4, 0);
        std::memcpy(padded.data(), value.c_str(), length);
        words.insert(words.end(), padded.begin(), padded.end());
        return *this;
    }
    void send(int socket, std::uint32_t object, std::uint16_t opcode) const
    {
        // The second header word holds the message size in its upper 16 bits and the opcode in its
        // lower 16. The size includes the 8 header bytes: one argument with opcode 1 gives 12 <<
        // 16 | 1 = 0xC0001.
        std::vector<std::uint32_t> wire{object, static_cast<std::uint32_t>((8 + 4 * words.size()) << 16 | opcode)};
        wire.insert(wire.end(), words.begin(), words.end());
        const auto bytes = static_cast<ssize_t>(wire.size() * 4);
        if (write(socket, wire.data(), static_cast<std::size_t>(bytes)) != bytes)
            die("write to the compositor failed");
    }

private:
    std::vector<std::uint32_t> words;
};

class Connection {
public:
    Connection()
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const char* display = std::getenv("WAYLAND_DISPLAY");
        if (!runtime)
            die("XDG_RUNTIME_DIR is not set");
        const std::string path = std::string(runtime) + "/" + (display ? display : "wayland-0");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The >= keeps one byte free for the terminator that strcpy writes after the path.
        if (path.size() >= sizeof address.sun_path)
            die("socket path too long");
        std::strcpy(address.sun_path, path.c_str());
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            die("cannot connect to " + path);
    }
    ~Connection() { close(fd); }

    std::uint32_t new_id() { return next_id++; }

    void send(const Message& message, std::uint32_t object, std::uint16_t opcode) const
    {
        message.send(fd, object, opcode);
    }

    // Waits until the compositor has handled every request sent so far; keeps the globals it announced.
    void round_trip()
    {
        // The compositor handles requests in order, so the event on this fresh callback id can
        // only come after everything sent earlier has been handled.
        const std::uint32_t callback_id = new_id();
        send(Message().u32(callback_id), display_id, 0);  // wl_display.sync
        for (;;) {
            const auto [object, opcode, body] = read_event();
            if (object == callback_id && opcode == 0)
                return;
            // An error event carries the object's id first and the error code second. Events that
            // match none of the three tests are still read whole and dropped, which keeps the
            // stream at a message boundary.
            if (object == display_id && opcode == 0)
                die("protocol error " + std::to_string(body.at(1)) + " on object " + std::to_string(body.at(0)));
            if (object == registry_id && opcode == 0)
                remember_global(body);
        }
    }

    // Filled only during round trips. If an interface is announced twice, the later global
    // replaces the earlier.
    std::map<std::string, std::uint32_t> globals;  // interface name to its global's name

private:
    struct Event {
        std::uint32_t object;
        std::uint16_t opcode;
        std::vector<std::uint32_t> body;
    };

    // A stream socket may deliver fewer bytes than asked for, so this loops until size is used up.
    // A size of 0, the body of an event without arguments, returns without reading.
    void read_exactly(void* into, std::size_t size) const
    {
        auto* bytes = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t got = read(fd, bytes, size);
            if (got <= 0)
                die("the compositor closed the connection");
            bytes += got;
            size -= static_cast<std::size_t>(got);
        }
    }

    Event read_event() const
    {
        std::uint32_t header[2];
        read_exactly(header, sizeof header);
        const std::size_t size = header[1] >> 16;
        // The size covers the header too, so less than 8 would make the subtraction below wrap
        // around.
        if (size < 8 || size % 4 != 0)
            die("malformed event");
        Event event{header[0], static_cast<std::uint16_t>(header[1] & 0xffff), std::vector<std::uint32_t>((size - 8) / 4)};
        read_exactly(event.body.data(), size - 8);
        return event;
    }

    void remember_global(const std::vector<std::uint32_t>& body)
    {
        // The body is the global's name, the string length, the string's words and the version.
        // For "wl_seat" the length 8 needs 2 words after the first 2, which fits a body of 5.
        // Length 0 is refused because length - 1 drops the NUL.
        const std::uint32_t length = body.at(1);
        if (length == 0 || (length + 3) / 4 + 2 > body.size())
            die("malformed global");
        globals[std::string(reinterpret_cast<const char*>(&body[2]), length - 1)] = body[0];
    }

    int fd = -1;
    std::uint32_t next_id = registry_id + 1;  // the compositor takes new ids only in this order
};

std::uint32_t now_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The new object's type is not fixed by the bind request, so the interface name and version 1 go
// out ahead of its id. Needs a completed round trip after get_registry, or globals is still empty.
std::uint32_t bind(Connection& wayland, const std::string& interface)
{
    const auto global = wayland.globals.find(interface);
    if (global == wayland.globals.end())
        die("the compositor offers no " + interface);
    const std::uint32_t id = wayland.new_id();
    wayland.send(Message().u32(global->second).text(interface).u32(1).u32(id), registry_id, 0);
    return id;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The argument count is tested first, so argv[1] and argv[2] are read only when they exist.
    // Zero is refused because the sizes serve as the extents that positions are measured against.
    if (argc != 3 || !(std::istringstream(argv[1]) >> width) || !(std::istringstream(argv[2]) >> height) ||
        width == 0 || height == 0)
        die("usage: wayland_pointer WIDTH HEIGHT");

    Connection wayland;
    wayland.send(Message().u32(registry_id), display_id, 1);  // wl_display.get_registry
    wayland.round_trip();
    const std::uint32_t seat = bind(wayland, "wl_seat");
    const std::uint32_t manager = bind(wayland, "zwlr_virtual_pointer_manager_v1");
    const std::uint32_t pointer = wayland.new_id();
    wayland.send(Message().u32(seat).u32(pointer), manager, 0);  // create_virtual_pointer
    // Makes a refused bind or pointer creation end the program here, before the first "ok" tells
    // the caller that commands may follow.
    wayland.round_trip();
    std::cout << "ok" << std::endl;

    const Message frame;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            if (!(words >> x >> y))
                die("move needs X and Y");
            // An absolute motion is a fraction of the extents: with 1920 by 1080, "move 960 540"
            // lands in the middle of the layout.
            wayland.send(Message().u32(now_ms()).u32(x).u32(y).u32(width).u32(height), pointer, 1);
        } else if (command == "click") {
            // Press and release each get their own frame, so they arrive as two separate steps
            // rather than one group.
            for (const std::uint32_t state : {1u, 0u}) {
                wayland.send(Message().u32(now_ms()).u32(left_button).u32(state), pointer, 2);
                wayland.send(frame, pointer, 4);
            }
        } else {
            die("unknown command: " + line);
        }
        // A frame closes the group of pointer events before it; the motion of a move is completed
        // by this one.
        wayland.send(frame, pointer, 4);
        wayland.round_trip();
        std::cout << "ok" << std::endl;
    }
    return 0;
}
