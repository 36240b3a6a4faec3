// A settings dialog over a saver session of two screens' worlds and an ini file of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/session/saver_session.h"
#include "core/settings/settings.h"
#include "core/sim/clock_mixed_random.h"
#include "core/sim/world.h"
#include "frontend/qt/dialogs/form3.h"
#include "frontend/qt/help_viewer.h"
#include "qt_print.h"
#include "sim/recording_surface.h"

namespace tavscr {

// The five numeric rows by control names, with the setting each one edits.
struct RowNames {
    const char* scroll;
    const char* text;
    std::int16_t Settings::*setting;
};

inline constexpr RowNames row_names[] = {
    {"HScroll1", "Text1", &Settings::max_n},   {"HScroll2", "Text2", &Settings::timer_int},
    {"HScroll3", "Text3", &Settings::fission}, {"HScroll4", "Text4", &Settings::n_leng},
    {"HScroll11", "Text5", &Settings::n_size},
};

class Form3Fixture : public testing::Test {
protected:
    ClockMixedRandom saver_random{[] { return std::uint64_t{3}; }};
    test::RecordingSurface left{9600, 7200};
    test::RecordingSurface right{9600, 7200};
    SaverSession saver{Settings{}, saver_random, 16, nullptr};
    Settings& settings = saver.settings();  // what the dialog edits
    std::vector<World*> worlds;             // the saver runs one world per screen
    HelpViewer help;
    QTemporaryDir folder;
    std::filesystem::path ini_path{folder.filePath(QStringLiteral("tavscr.ini")).toStdU16String()};
    QString help_path = folder.filePath(QStringLiteral("tavscr.hlp"));
    Language language = Language::japanese;
    std::unique_ptr<Form3> dialog;

    Form3Fixture()
    {
        saver.output_added(0, left);
        saver.output_added(1, right);
        saver.reset_cur_n();
        worlds = saver.worlds();
    }

    Form3& open()
    {
        dialog.reset();
        dialog = std::make_unique<Form3>(DialogContext{settings, ini_path, help_path, help, language});
        QObject::connect(dialog.get(), &Form3::max_n_changed, dialog.get(), [this] { saver.max_n_changed(); });
        return *dialog;
    }

    // Shown and active, so that focus moves and shortcuts work as for a user.
    void open_active()
    {
        open();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename Widget>
    Widget& find(const char* name) const
    {
        auto* widget = dialog->findChild<Widget*>(QString::fromUtf8(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    // Selects all and types, one key at a time, as a user replacing the number would.
    static void retype(QLineEdit& field, const QString& typed)
    {
        field.selectAll();
        if (typed.isEmpty())
            QTest::keyClick(&field, Qt::Key_Backspace);
        else
            QTest::keyClicks(&field, typed);
    }

    static QColor background_of(const QWidget& widget) { return widget.palette().color(QPalette::Window); }
};

}  // namespace tavscr
