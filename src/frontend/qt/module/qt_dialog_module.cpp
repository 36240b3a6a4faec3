// The dialog module's entry: the settings dialog, and the saver of "/c" run from Qt's loop.
#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "core/saver_rules/pointer_count.h"
#include "core/session/dialog_module.h"
#include "core/session/saver_display.h"
#include "core/session/saver_session.h"
#include "frontend/qt/dialogs/form3.h"
#include "frontend/qt/file_path.h"
#include "frontend/qt/help_viewer.h"
#include "frontend/qt/module/descriptor_ready.h"
#include "frontend/qt/module/hidden_saver_loop.h"
#include "frontend/qt/module/qt_application.h"
#include "frontend/qt/user_language.h"

namespace tavscr {

namespace {

// Runs action once the termination descriptor turns readable; it stays unread, for the program.
std::unique_ptr<QSocketNotifier> on_termination(int termination_fd, QObject* context, auto action)
{
    if (termination_fd < 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(termination_fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, context, [watch = notifier.get(), action] {
        watch->setEnabled(false);
        action();
    });
    return notifier;
}

void close_window_named(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            window->close();
}

class QtDialogModule final : public DialogModule {
public:
    QtDialogModule(int* argc, char** argv) : argc(*argc), argv(argv) {}

    bool show_settings(DialogRun& run) override
    {
        application();
        Form3 dialog({run.settings, run.ini_path, to_qstring(run.help_path), help, user_language()});
        std::optional<HiddenSaverLoop> hidden;
        if (run.hidden) {
            hidden.emplace(*run.hidden);
            QObject::connect(&dialog, &Form3::timer_int_changed, &*hidden, &HiddenSaverLoop::restart_timer);
            QObject::connect(&dialog, &Form3::max_n_changed, &*hidden,
                             [&session = run.hidden->session] { session.max_n_changed(); });
        }
        // exit() ends the loops of the About box and of a message box over the dialog too.
        const auto termination = on_termination(run.termination_fd, &dialog, [] { QCoreApplication::exit(0); });
        dialog.exec();
        return !ready_to_read(run.termination_fd);
    }

    int run_saver(DialogRun& run) override
    {
        application();
        HiddenSaver& saver = *run.hidden;
        QEventLoop events;
        bool ended = false;
        const auto end = [&] {
            if (std::exchange(ended, true))
                return;
            end_saver(saver, run.help_path);
            events.exit(0);
        };
        HiddenSaverLoop saver_loop(saver);
        QObject::connect(&saver_loop, &HiddenSaverLoop::ended, &events, end);
        const auto termination = on_termination(run.termination_fd, &events, end);
        if (saver.session.ended() || ready_to_read(run.termination_fd))
            end();
        else
            events.exec();
        return 0;
    }

private:
    QApplication& application()
    {
        if (!app)
            app = start_qt(argc, argv);
        return *app;
    }

    // The saver's quit routine: the input given back, help closed, the pointer back, the dialogs closed.
    void end_saver(HiddenSaver& saver, const std::string& help_path)
    {
        saver.display.release_input();
        help.win_help(nullptr, to_qstring(help_path), HelpViewer::Command::quit);
        restore_pointer(saver.display.cursor());
        close_window_named(QStringLiteral("Form3"));
        close_window_named(QStringLiteral("Form2"));
    }

    int& argc;
    char** argv;
    std::unique_ptr<QApplication> app;
    HelpViewer help;  // after app: its window goes before Qt does
};

}  // namespace

}  // namespace tavscr

extern "C" tavscr::DialogModule* tavscr_dialog_module(int* argc, char** argv)
{
    return new tavscr::QtDialogModule(argc, argv);
}
