// Lets a test look at the windows that the code under test opens (modal ones, pop-up menus) and close them.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tavscr {

// Polls until a modal window is up, hands it to inspect and closes it,
// so that the exec() that opened it returns. Gives up after five seconds.
inline void on_next_modal(std::function<void(QWidget&)> inspect)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect, polls = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (++polls > 1000) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        inspect(*modal);
        modal->close();
    });
    poll->start();
}

// Counts the pop-up menus that open while act runs and closes each, so that a menu run
// modally cannot hold the test up.
inline int popups_during(const std::function<void()>& act)
{
    int seen = 0;
    const auto close_popup = [&seen] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++seen;
            popup->close();
        }
    };
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, close_popup);
    poll.start();
    act();
    close_popup();
    return seen;
}

}  // namespace tavscr
