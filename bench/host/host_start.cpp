// Start and end of a display mode in a host's window, as a screen saver host runs it: from fork to
// the first drawing in the window (X DAMAGE), the CPU the mode used until then, its peak memory once
// it runs, and from SIGTERM to its exit.
//
// Usage: host_start SETTLE_MS COMMAND [ARGUMENT...]   on $DISPLAY; "{window}" in an argument becomes
// the host window's id (0x...). Prints one line: first_drawing_ms cpu_ms peak_kb exit_ms.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time on a CPU so far, in nanoseconds, from the scheduler's own count.
long long cpu_ns(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    schedstat >> ns;
    return ns;
}

long peak_kb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "host_start: %s\n", what);
    std::exit(1);
}

// A mapped window over the whole screen whose drawing the X server reports.
struct HostWindow {
    xcb_connection_t* connection;
    xcb_window_t window;
    std::uint8_t damage_event;

    explicit HostWindow(xcb_connection_t* connection) : connection(connection), window(xcb_generate_id(connection))
    {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damage_event = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const std::uint32_t values[] = {screen->black_pixel, 1, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(connection, window);
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                break;
        }
        const xcb_damage_damage_t damage_id = xcb_generate_id(connection);
        xcb_damage_create(connection, damage_id, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // The server paints the new window's background after the map: that is no one's drawing.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        xcb_damage_subtract(connection, damage_id, XCB_NONE, XCB_NONE);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits for the first damage to the window; false after the time given.
    bool wait_for_drawing(int timeout_ms)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const bool drawn = (event->response_type & 0x7f) == damage_event;
                std::free(event);
                if (drawn)
                    return true;
            }
            poll(&readable, 1, 10);
        }
        return false;
    }
};

std::vector<std::string> with_window(char** arguments, xcb_window_t window)
{
    char id[16];
    std::snprintf(id, sizeof id, "0x%x", window);
    std::vector<std::string> result;
    for (; *arguments; ++arguments) {
        std::string argument = *arguments;
        if (const auto at = argument.find("{window}"); at != std::string::npos)
            argument.replace(at, 8, id);
        result.push_back(argument);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        fail("usage: host_start SETTLE_MS COMMAND [ARGUMENT...]");
    const int settle_ms = std::atoi(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    HostWindow host(connection);
    std::vector<std::string> command = with_window(argv + 2, host.window);
    std::vector<char*> exec_arguments;
    for (std::string& argument : command)
        exec_arguments.push_back(argument.data());
    exec_arguments.push_back(nullptr);

    const Clock::time_point forked = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(exec_arguments[0], exec_arguments.data());
        _exit(127);
    }
    if (!host.wait_for_drawing(5000))
        fail("no drawing in the window within 5 s");
    const double first_drawing_ms = ms_since(forked);
    const long long cpu_until_drawing = cpu_ns(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const long peak = peak_kb(child);

    const Clock::time_point terminated = Clock::now();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    const double exit_ms = ms_since(terminated);
    std::printf("%.2f %.2f %ld %.2f\n", first_drawing_ms, cpu_until_drawing / 1e6, peak, exit_ms);
    xcb_disconnect(connection);
    return 0;
}
