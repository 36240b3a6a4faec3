// The steps before and right after QApplication: the session bus, the runtime folder, the palette
// display, the program's icon. The program has checked the display already, so Qt does not abort.
#include "frontend/qt/module/qt_application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "core/saver_rules/display_depth.h"
#include "frontend/qt/module/runtime_folder.h"
#include "frontend/qt/module/session_bus.h"

namespace tavscr {

namespace {

// The program's icon, a spotted creature 32 by 32 in 16 colours, kept as a text image.
#include "data/tavscr.xpm"

[[noreturn]] void refuse(const std::string& line)
{
    std::cerr << line << '\n';
    std::exit(1);
}

}  // namespace

std::unique_ptr<QApplication> start_qt(int& argc, char** argv)
{
    keep_session_bus_from_autolaunch();
    name_runtime_folder_for_qt();
    auto app = std::make_unique<QApplication>(argc, argv);
    // On a palette display the dialog cannot even be drawn.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const auto message = shallow_display_message(screen ? std::optional(screen->depth()) : std::nullopt)) {
        app.reset();
        refuse(*message);
    }
    app->setWindowIcon(QIcon(QPixmap(tavscr_xpm)));
    return app;
}

}  // namespace tavscr
