// One saver window per screen.
#include "ui/saver/saver_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "sim/creatures.h"

namespace tavscr {

SaverWindows::SaverWindows(const Settings& settings, RandomSource& random)
    : settings(settings), random(random)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    world_list.resize(static_cast<std::size_t>(screens.size()));
    for (qsizetype i = 0; i < screens.size(); ++i) {
        forms.push_back(std::make_unique<Form1>(settings, world_list[static_cast<std::size_t>(i)],
                                                random, mouse_rule, *screens[i]));
        connect(forms.back().get(), &Form1::input_ends_saver, this, &SaverWindows::end_once);
    }
}

void SaverWindows::apply_timer_interval()
{
    for (const auto& form : forms)
        form->apply_timer_interval();
}

void SaverWindows::set_cur_n(std::int16_t n)
{
    for (World& world : world_list)
        world.cur_n = n;
}

std::span<World> SaverWindows::worlds()
{
    return world_list;
}

void SaverWindows::init_creatures()
{
    for (std::size_t i = 0; i < forms.size(); ++i)
        tavscr::init_creatures(world_list[i], settings, forms[i]->surface(), random);
}

void SaverWindows::show()
{
    for (const auto& form : forms)
        form->show_saver();
    main_window().grab_input();
}

Form1& SaverWindows::main_window() const
{
    const auto on_primary = std::find_if(forms.begin(), forms.end(), [](const auto& form) {
        return form->screen() == QGuiApplication::primaryScreen();
    });
    return on_primary != forms.end() ? **on_primary : *forms.front();
}

std::uint64_t SaverWindows::tick_count() const
{
    std::uint64_t total = 0;
    for (const auto& form : forms)
        total += form->tick_count();
    return total;
}

void SaverWindows::end_once()
{
    if (ended)
        return;
    ended = true;
    // No window draws on after the first input, whichever window it came to.
    for (const auto& form : forms)
        form->Timer1->stop();
    emit input_ends_saver();
}

}  // namespace tavscr
