// Lets a test look at the next modal window that the code under test opens, and close it.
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

}  // namespace tavscr
