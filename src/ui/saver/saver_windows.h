// The standalone saver on every screen: one Form1 each, with a world and a timer of its own.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "saver_rules/mouse_move_rule.h"
#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/world.h"
#include "ui/saver/form1.h"
#include "ui/saver/tick_report.h"

class QScreen;

namespace tavscr {

class SaverWindows final : public QObject {
    Q_OBJECT

public:
    // Every screen's Form1, created hidden, Timer1 at 1 ms; all share the settings and the random source.
    SaverWindows(const Settings& settings, RandomSource& random);

    void apply_timer_interval();     // every Timer1 follows timer_int
    void set_cur_n(std::int16_t n);  // on every world
    std::vector<World*> worlds() const;
    void init_creatures();  // each world on its own window
    // Shows every window and grabs keyboard and pointer. From then on the windows follow the
    // screens: a screen that comes gets a window of its own, one that goes takes its window along.
    // After a window lost before that, it ends the saver instead.
    void show();

    std::vector<Form1*> windows() const;
    Form1& main_window() const;  // the one on the primary screen, which holds the grabs
    std::uint64_t tick_count() const;

signals:
    // The first key, click, wheel or movement on any window, or any window closed, unmapped or
    // minimised.
    void input_ends_saver();

private:
    // One screen's saver; the window, which draws its world, goes first.
    struct OnScreen {
        std::unique_ptr<World> world;
        std::unique_ptr<Form1> form;
    };

    OnScreen& add_window(QScreen& screen);
    void watch(QScreen* screen);
    void screens_changed();
    void follow_screens();
    void end_once();

    const Settings& settings;
    RandomSource& random;
    MouseMoveRule mouse_rule;
    std::vector<OnScreen> savers;
    TickReport tick_report{[this] { return tick_count(); }};
    bool shown = false;
    bool follow_pending = false;
    bool ended = false;
};

}  // namespace tavscr
