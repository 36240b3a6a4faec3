// One saver window per screen, for as long as the screen is there.
#include "ui/saver/saver_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "qt/frame_interval.h"
#include "sim/tick_schedule.h"

namespace tavscr {

namespace {

// The primary screen's refresh paces every screen's ticks, which run together.
int primary_frame_ms()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? frame_interval_ms(*primary) : frame_ms_at(0);
}

}  // namespace

// The pointer count is given back by the quit routine, which a termination runs too.
SaverWindows::SaverWindows(const Settings& settings, RandomSource& random, QObject* parent)
    : QObject(parent), saver_session(settings, random, primary_frame_ms(), nullptr), Timer1(saver_session, this)
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &SessionTimer::frame_drawn, this, &SaverWindows::send_frames);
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

Form1& SaverWindows::add_window(QScreen& screen)
{
    auto& form = savers.emplace_back(std::make_unique<Form1>(saver_session, next_id++, screen));
    connect(form.get(), &Form1::input_ends_saver, this, &SaverWindows::end);
    return *form;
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
    if (!shown || saver_session.ended())
        return;
    // A screen that goes leaves its window to another screen; there one window is enough. With no
    // screen at all the windows wait for the next.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    std::vector<const QScreen*> covered;
    std::erase_if(savers, [&](const std::unique_ptr<Form1>& form) {
        const QScreen* screen = form->saver_screen();
        if (!screens.contains(screen) || std::ranges::find(covered, screen) != covered.end())
            return true;
        covered.push_back(screen);
        return false;
    });
    for (const auto& form : savers)
        if (form->geometry() != form->saver_screen()->geometry())
            form->setGeometry(form->saver_screen()->geometry());
    for (QScreen* screen : screens)
        if (std::ranges::find(covered, screen) == covered.end())
            add_window(*screen).show_saver();
    main_window().grab_input();
}

void SaverWindows::restart_timer()
{
    Timer1.restart();
}

std::vector<Form1*> SaverWindows::windows() const
{
    std::vector<Form1*> all;
    for (const auto& form : savers)
        all.push_back(form.get());
    return all;
}

void SaverWindows::show()
{
    shown = true;
    if (saver_session.ended()) {
        // A hidden window was closed or destroyed behind the dialog: it would never show, nor take
        // input. The saver ends at once, from the event loop that the quit routine ends.
        QTimer::singleShot(0, this, &SaverWindows::input_ends_saver);
        return;
    }
    follow_screens();  // the screens may have changed while the dialog was open
    for (const auto& form : savers)
        form->show_saver();
    main_window().grab_input();
}

Form1& SaverWindows::main_window() const
{
    const auto on_primary = std::ranges::find_if(savers, [](const std::unique_ptr<Form1>& form) {
        return form->saver_screen() == QGuiApplication::primaryScreen();
    });
    return on_primary != savers.end() ? **on_primary : *savers.front();
}

void SaverWindows::send_frames(int ticks_per_world)
{
    ticks += static_cast<std::uint64_t>(ticks_per_world) * savers.size();
    for (const auto& form : savers)
        form->send_frame();
}

void SaverWindows::end()
{
    // No window draws on after the first input, whichever window it came to.
    Timer1.stop();
    emit input_ends_saver();
}

}  // namespace tavscr
