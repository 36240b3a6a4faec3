// Tells when another client destroys or unmaps the X window of one of our widgets: Qt takes no notice
// of either.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace tavscr {

class LostWindowWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Watches for as long as it lives; on platforms other than X11 it never fires.
    explicit LostWindowWatch(QObject* parent);
    ~LostWindowWatch() override;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

signals:
    void window_destroyed(QWidget* widget);  // the widget still lives, its window is gone
    void window_unmapped(QWidget* widget);   // while Qt still shows the widget
};

}  // namespace tavscr
