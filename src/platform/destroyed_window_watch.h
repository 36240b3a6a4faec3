// Tells when another client destroys a widget's X window: Qt takes no notice and goes on as if it were there.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QWidget;

namespace tavscr {

class DestroyedWindowWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Watches for as long as the widget lives; on platforms other than X11 it never fires.
    explicit DestroyedWindowWatch(QWidget& widget);
    ~DestroyedWindowWatch() override;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

signals:
    void window_destroyed();

private:
    QWidget& widget;
};

}  // namespace tavscr
