// The saver's windows on the program's own Wayland connection, following the outputs as they come,
// go and change.
#include "backend/wayland/wayland_saver_display.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "backend/wayland/wayland_saver_window.h"
#include "core/sim/tick_schedule.h"

namespace tavscr {

namespace {

const std::string window_title = "タボリンスクリーンセーバー";

// The program file's name up to its first dot, as Qt names the app_id of its windows, so that the
// compositor's rules for the saver's windows still find them.
std::string program_app_id()
{
    std::error_code error;
    const std::string file = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
    const std::string base = file.substr(0, file.find('.'));
    return base.empty() ? std::string("tavscr") : base;
}

}  // namespace

std::unique_ptr<SaverDisplay> open_wayland_saver_display(std::string& error)
{
    auto connection = WaylandConnection::shared(error);
    if (!connection)
        return nullptr;
    return std::make_unique<WaylandSaverDisplay>(std::move(connection));
}

WaylandSaverDisplay::WaylandSaverDisplay(std::shared_ptr<WaylandConnection> connection)
    : connection(std::move(connection)),
      pointer([this](bool visible) { this->connection->hide_pointer(!visible); }),
      app_id(program_app_id())
{
    this->connection->hide_pointer(false);  // until the count says otherwise
    this->connection->watch_outputs(*this);
}

WaylandSaverDisplay::~WaylandSaverDisplay()
{
    connection->unwatch_outputs(*this);
    windows.clear();
    connection->flush();
}

int WaylandSaverDisplay::frame_ms() const
{
    // The primary output is the first the compositor told of.
    const auto outputs = connection->outputs_described();
    return frame_ms_at(outputs.empty() ? 0.0 : outputs.front()->refresh_mhz / 1000.0);
}

void WaylandSaverDisplay::create_windows(SaverSession& saver_session)
{
    session = &saver_session;
    for (const WaylandOutput* output : connection->outputs_described())
        add_window(*output);
}

WaylandSaverWindow* WaylandSaverDisplay::add_window(const WaylandOutput& output)
{
    auto window = std::make_unique<WaylandSaverWindow>(connection, output, *session, next_id++);
    if (!window->ready())
        return nullptr;  // no shared memory to draw in: the output stays without a window
    session->output_added(window->id(), window->surface());
    return windows.emplace_back(std::move(window)).get();
}

void WaylandSaverDisplay::show()
{
    shown = true;
    follow_outputs();  // they may have changed while the dialog was open
}

void WaylandSaverDisplay::follow_outputs()
{
    outputs_told = false;
    if (!shown || !session || session->ended())
        return;
    // With no output at all the windows wait for the next.
    const auto outputs = connection->outputs_described();
    if (!outputs.empty()) {
        const auto has_output = [&](const std::string& name) {
            return std::ranges::any_of(outputs, [&](const WaylandOutput* output) { return output->name == name; });
        };
        const auto has_window = [&](const std::string& name) {
            return std::ranges::any_of(windows, [&](const auto& window) { return window->output_name() == name; });
        };
        std::erase_if(windows, [&](const auto& window) {
            if (has_output(window->output_name()))
                return false;
            session->output_removed(window->id());
            return true;
        });
        for (const WaylandOutput* output : outputs)
            if (!has_window(output->name))
                add_window(*output);
    }
    for (const auto& window : windows)
        window->show(window_title, app_id);  // once each
    connection->flush();
}

void WaylandSaverDisplay::after_wait(bool readable)
{
    if (!connection->after_wait(readable)) {
        // The compositor has gone, and every window with it.
        if (session)
            session->window_lost();
        return;
    }
    if (outputs_told)
        follow_outputs();
    // A buffer given back came with what was read.
    for (const auto& window : windows)
        if (window->waits_for_a_buffer())
            window->send_frame();
}

void WaylandSaverDisplay::send_frames()
{
    for (const auto& window : windows)
        window->send_frame();
}

}  // namespace tavscr
