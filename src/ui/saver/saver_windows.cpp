// One saver window per screen, for as long as the screen is there.
#include "ui/saver/saver_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "sim/creatures.h"

namespace tavscr {

SaverWindows::SaverWindows(const Settings& settings, RandomSource& random)
    : settings(settings), random(random)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        add_window(*screen);
        watch(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        screens_changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &SaverWindows::screens_changed);
}

SaverWindows::OnScreen& SaverWindows::add_window(QScreen& screen)
{
    auto world = std::make_unique<World>();
    auto form = std::make_unique<Form1>(settings, *world, random, mouse_rule, screen);
    connect(form.get(), &Form1::input_ends_saver, this, &SaverWindows::end_once);
    return savers.emplace_back(OnScreen{std::move(world), std::move(form)});
}

void SaverWindows::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &SaverWindows::screens_changed);
}

void SaverWindows::screens_changed()
{
    // Qt tells of a change one screen at a time; the windows follow once it has told them all.
    if (std::exchange(follow_pending, true))
        return;
    QTimer::singleShot(0, this, &SaverWindows::follow_screens);
}

void SaverWindows::follow_screens()
{
    follow_pending = false;
    if (!shown || ended)
        return;
    // A screen that goes leaves its window to another screen; there one window is enough. With no
    // screen at all the windows wait for the next.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    std::vector<const QScreen*> covered;
    std::erase_if(savers, [&](const OnScreen& saver) {
        const QScreen* screen = saver.form->saver_screen();
        if (!screens.contains(screen) || std::ranges::find(covered, screen) != covered.end())
            return true;
        covered.push_back(screen);
        return false;
    });
    for (const OnScreen& saver : savers)
        if (saver.form->geometry() != saver.form->saver_screen()->geometry())
            saver.form->setGeometry(saver.form->saver_screen()->geometry());
    for (QScreen* screen : screens) {
        if (std::ranges::find(covered, screen) != covered.end())
            continue;
        OnScreen& saver = add_window(*screen);
        saver.world->cur_n = 1;
        tavscr::init_creatures(*saver.world, settings, saver.form->surface(), random);
        saver.form->apply_timer_interval();
        saver.form->show_saver();
    }
    main_window().grab_input();
}

void SaverWindows::apply_timer_interval()
{
    for (const OnScreen& saver : savers)
        saver.form->apply_timer_interval();
}

void SaverWindows::set_cur_n(std::int16_t n)
{
    for (const OnScreen& saver : savers)
        saver.world->cur_n = n;
}

std::vector<World*> SaverWindows::worlds() const
{
    std::vector<World*> all;
    for (const OnScreen& saver : savers)
        all.push_back(saver.world.get());
    return all;
}

std::vector<Form1*> SaverWindows::windows() const
{
    std::vector<Form1*> all;
    for (const OnScreen& saver : savers)
        all.push_back(saver.form.get());
    return all;
}

void SaverWindows::init_creatures()
{
    for (const OnScreen& saver : savers)
        tavscr::init_creatures(*saver.world, settings, saver.form->surface(), random);
}

void SaverWindows::show()
{
    shown = true;
    if (ended) {
        // A hidden window was closed or destroyed behind the dialog: it would never show, nor take
        // input. The saver ends at once, from the event loop that the quit routine ends.
        QTimer::singleShot(0, this, &SaverWindows::input_ends_saver);
        return;
    }
    follow_screens();  // the screens may have changed while the dialog was open
    for (const OnScreen& saver : savers)
        saver.form->show_saver();
    main_window().grab_input();
}

Form1& SaverWindows::main_window() const
{
    const auto on_primary = std::ranges::find_if(savers, [](const OnScreen& saver) {
        return saver.form->saver_screen() == QGuiApplication::primaryScreen();
    });
    return on_primary != savers.end() ? *on_primary->form : *savers.front().form;
}

std::uint64_t SaverWindows::tick_count() const
{
    std::uint64_t total = 0;
    for (const OnScreen& saver : savers)
        total += saver.form->tick_count();
    return total;
}

void SaverWindows::end_once()
{
    if (ended)
        return;
    ended = true;
    // No window draws on after the first input, whichever window it came to.
    for (const OnScreen& saver : savers)
        saver.form->Timer1->stop();
    emit input_ends_saver();
}

}  // namespace tavscr
