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
    };

    // wl_compositor, wl_shm, xdg_wm_base and a seat with a keyboard; outputs only as they are added.
    FakeCompositor();
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    // The program's own connection, made to this compositor; null if it refused it.
    std::shared_ptr<WaylandConnection> own_connection();
    // Until both sides have handled what the other sent: the events, the client's answers to them
    // and the compositor's to those.
    static void settle(wl_display* client);

    std::vector<Surface> surfaces();  // as made, oldest first
    void add_output(const std::string& name);
    void release(const Commit& commit);
    void keyboard_enter(const Surface& surface, const std::vector<std::uint32_t>& held_keys);
    void key(std::uint32_t key, bool pressed);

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
