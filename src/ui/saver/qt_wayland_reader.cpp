// Qt's loop reading the program's own Wayland connection: what came, when its descriptor is readable,
// and what is queued or waiting to be sent, before the loop sleeps.
#include "ui/saver/qt_wayland_reader.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include "wayland/wayland_connection.h"

namespace tavscr {

namespace {

struct ReadConnection {
    explicit ReadConnection(std::shared_ptr<WaylandConnection> connection)
        : connection(std::move(connection)), readable(this->connection->fd(), QSocketNotifier::Read)
    {
        QObject::connect(&readable, &QSocketNotifier::activated, [this] {
            this->connection->before_wait();
            if (!this->connection->after_wait(true))
                readable.setEnabled(false);  // the compositor has gone: nothing more comes
        });
        before_sleep = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                        [this] {
                                            this->connection->before_wait();
                                            this->connection->after_wait(false);
                                        });
    }
    ~ReadConnection() { QObject::disconnect(before_sleep); }

    std::shared_ptr<WaylandConnection> connection;
    QSocketNotifier readable;
    QMetaObject::Connection before_sleep;
};

}  // namespace

std::shared_ptr<WaylandConnection> qt_read_wayland_connection(std::string& error)
{
    static std::weak_ptr<WaylandConnection> current;
    if (auto connection = current.lock())
        return connection;
    auto connection = WaylandConnection::shared(error);
    if (!connection)
        return nullptr;
    auto read = std::make_shared<ReadConnection>(std::move(connection));
    std::shared_ptr<WaylandConnection> held(read, read->connection.get());
    current = held;
    return held;
}

}  // namespace tavscr
