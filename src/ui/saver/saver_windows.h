// The standalone saver on every screen: one Form1 each, with a world and a timer of its own.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/world.h"
#include "ui/saver/form1.h"
#include "ui/saver/mouse_move_rule.h"
#include "ui/saver/tick_report.h"

namespace tavscr {

class SaverWindows final : public QObject {
    Q_OBJECT

public:
    // Every screen's Form1, created hidden, Timer1 at 1 ms; all share the settings and the random source.
    SaverWindows(const Settings& settings, RandomSource& random);

    void apply_timer_interval();     // every Timer1 follows timer_int
    void set_cur_n(std::int16_t n);  // on every world
    std::span<World> worlds();
    void init_creatures();  // each world on its own window
    void show();            // shows every window, grabs keyboard and pointer

    std::span<const std::unique_ptr<Form1>> windows() const { return forms; }
    Form1& main_window() const;  // the one on the primary screen, which holds the grabs
    std::uint64_t tick_count() const;

signals:
    void input_ends_saver();  // the first key, click, wheel or movement on any window

private:
    void end_once();

    const Settings& settings;
    RandomSource& random;
    MouseMoveRule mouse_rule;
    std::vector<World> world_list;  // sized once: each window keeps a reference to its world
    std::vector<std::unique_ptr<Form1>> forms;
    TickReport tick_report{[this] { return tick_count(); }};
    bool ended = false;
};

}  // namespace tavscr
