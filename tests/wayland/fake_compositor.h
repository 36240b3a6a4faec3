// A compositor inside the test's process, on a thread of its own, that holds every buffer until told
// to give it back and records what its clients ask of their surfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

struct wl_client;
struct wl_display;
struct wl_event_source;
struct wl_resource;

namespace tavscr {

class WaylandConnection;

class FakeCompositor {
public:
    struct Commit {
        wl_client* client = nullptr;
        std::uint32_t buffer = 0;            // the object id of the buffer attached before it; 0 for none
        std::vector<std::uint32_t> pixels;   // what that buffer held then, row by row
    };
    struct Surface {
        wl_client* client = nullptr;
        std::uint32_t id = 0;  // the object id of the client's wl_surface
        int attaches = 0;
        std::vector<Commit> commits;
        std::vector<std::string> fullscreen_on;  // the output named by each set_fullscreen, "" for none
        bool toplevel = false;                   // a role of xdg_toplevel
        bool destroyed = false;
    };
    // What an output tells of itself, in its own pixels.
    struct OutputMode {
        int x = 0;
        int y = 0;
        int width = 64;
        int height = 48;
        int refresh_mhz = 60000;  // 0: no current mode is told
        int scale = 1;
    };

    // wl_compositor, wl_shm, xdg_wm_base and a seat with a pointer and a keyboard; outputs only as they
    // are added. A toplevel's first commit gets a configure at its output's logical size, 0x0 for none.
    FakeCompositor();
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    // The next connection the program makes without a name ($WAYLAND_SOCKET) comes to this compositor.
    void offer_connection();
    // The program's own connection, made to this compositor; null if it refused it.
    std::shared_ptr<WaylandConnection> own_connection();
    // Until both sides have handled what the other sent: the events, the client's answers to them
    // and the compositor's to those.
    static void settle(wl_display* client);

    std::vector<Surface> surfaces();  // as made, oldest first
    void add_output(const std::string& name);
    void add_output(const std::string& name, OutputMode mode);
    // Tells its clients, and configures the toplevels full screen on it anew.
    void change_output(const std::string& name, OutputMode mode);
    void remove_output(const std::string& name);
    void release(const Commit& commit);
    void close(const Surface& toplevel);  // as a window manager's close does
    void disconnect_clients();            // as a compositor that stops does
    void keyboard_enter(const Surface& surface, const std::vector<std::uint32_t>& held_keys);
    void key(std::uint32_t key, bool pressed);
    void pointer_enter(const Surface& surface, double x, double y);
    void pointer_motion(double x, double y);
    void button(bool pressed);
    void wheel();
    int cursors_removed();  // set_cursor requests without a surface

private:
    struct State;

    // Runs the work on the compositor's thread and waits for its result.
    template <typename Work>
    std::invoke_result_t<Work> call(Work work)
    {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        auto result = task.get_future();
        post([&task] { task(); });
        return result.get();
    }
    void post(std::function<void()> work);
    static int on_wake(int fd, std::uint32_t mask, void* data);

    wl_display* display;
    std::unique_ptr<State> state;
    int wake;  // an eventfd that has the compositor's thread run what was posted
    wl_event_source* woken = nullptr;
    std::mutex posted_lock;
    std::vector<std::function<void()>> posted;
    std::thread thread;
};

}  // namespace tavscr
