// The settings dialog's keyboard and mouse details: no context menus, and the menu bar by Alt.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "form3_fixture.h"
#include "modal_watch.h"

namespace tavscr {
namespace {

using Form3InputTest = Form3Fixture;

// The eleven scroll bars and five text fields, which are the controls the test clicks with the
// right button.
constexpr const char* scroll_bars_and_fields[] = {
    "HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll11", "HScroll5", "HScroll6", "HScroll7", "HScroll8",
    "HScroll9", "HScroll10", "Text1",   "Text2",    "Text3",     "Text4",    "Text5",
};

TEST_F(Form3InputTest, TheRightButtonOpensNoContextMenuOnScrollBarsOrFields)
{
    open_active();
    for (const char* name : scroll_bars_and_fields) {
        const QWidget& control = find<QWidget>(name);
        // The click goes to the window rather than to the control, so the centre has to be given
        // in the dialog's coordinates.
        const QPoint centre = control.mapTo(dialog.get(), control.rect().center());
        EXPECT_EQ(popups_during([&] { QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {}, centre); }), 0)
            << name;
        EXPECT_TRUE(dialog->isVisible()) << name;
    }
}

// Alt pressed and released alone, through the window system as a user types it.
void press_alt_alone(QWidget& window)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_Alt);
}

// Two separate strokes: Alt is already released when the letter comes, so the letter carries no
// modifier and only the menu bar can take it as a command.
void alt_then(QWidget& window, Qt::Key letter)
{
    press_alt_alone(window);
    QTest::keyClick(window.windowHandle(), letter);
}

TEST_F(Form3InputTest, AltThenALetterChoosesTheCommandAtOnce)
{
    std::ofstream(std::filesystem::path(help_path.toStdU16String())) << "# 目次\n";
    open_active();
    alt_then(*dialog, Qt::Key_H);
    EXPECT_TRUE(QTest::qWaitFor([this] {
        const auto* window = dialog->findChild<QWidget*>("help_window");
        return window && window->isVisible();
    }));

    // Makes a new dialog. The old one goes with its help window and menu state, so the second
    // command starts afresh.
    open_active();
    bool about_shown = false;
    // The handler has to wait before the keys are sent, as the box may open while they are
    // handled.
    on_next_modal([&about_shown](QWidget& box) { about_shown = box.objectName() == "Form2"; });
    alt_then(*dialog, Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&about_shown] { return about_shown; }));
}

// A background scroll bar that has the focus, whose thumb a lost-focus reaction would move.
class Form3AltFocusTest : public Form3Fixture {
protected:
    // Belongs to the dialog and is only borrowed here; calling open again in a test would leave it
    // dangling.
    QScrollBar* red = nullptr;

    void SetUp() override
    {
        // An ASSERT inside open_active returns only from that function. The macro makes a failure
        // there end SetUp too, before the control is looked up.
        ASSERT_NO_FATAL_FAILURE(open_active());
        red = &find<QScrollBar>("HScroll8");
        red->setFocus();
        red->setValue(100);  // without intermediate colours the component is 0
        // The thumb now stands at 100 while the setting is 0. This gap is what the tests read: 100
        // means the control has not been left, 0 means that leaving it has moved the thumb back to
        // the setting.
        ASSERT_EQ(settings.back_color_r, 0);
    }
};

TEST_F(Form3AltFocusTest, AltAloneIsNoLeavingTheControl)
{
    QMenuBar& menu = *dialog->findChild<QMenuBar*>();
    // Both keys that leave the menu bar are tried, and each must hand the focus back to the scroll
    // bar.
    for (const Qt::Key back : {Qt::Key_Alt, Qt::Key_Escape}) {
        press_alt_alone(*dialog);
        ASSERT_TRUE(menu.hasFocus());
        EXPECT_EQ(menu.activeAction(), dialog->findChild<QAction*>("help"));
        // The menu bar has the focus now, yet the thumb has not moved, so this loss of focus does
        // not count as leaving.
        EXPECT_EQ(red->value(), 100);
        QTest::keyClick(dialog->windowHandle(), back);
        EXPECT_TRUE(red->hasFocus());
        EXPECT_EQ(red->value(), 100);
    }
}

TEST_F(Form3AltFocusTest, TheFocusGoingOnFromTheMenuBarLeavesTheControl)
{
    QWidget& text1 = find<QWidget>("Text1");
    press_alt_alone(*dialog);
    // The focus goes from the menu bar to another control and does not return, so the leaving that
    // was held back must happen now: the thumb goes from 100 to 0.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, text1.mapTo(dialog.get(), text1.rect().center()));
    EXPECT_TRUE(text1.hasFocus());
    EXPECT_EQ(red->value(), 0);
}

TEST_F(Form3AltFocusTest, TheAboutBoxLeavesTheControlHoweverItIsChosen)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt, then A", [this] { alt_then(*dialog, Qt::Key_A); }},
        {"Alt+A", [this] { QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::AltModifier); }},
    };
    for (const auto& [way, choose] : ways) {
        // The round before left the thumb at 0, so focus and gap are set up again; otherwise the
        // second way would pass without doing anything.
        red->setFocus();
        red->setValue(100);
        // -1 means not yet measured. It stays so if the box never becomes active, and the wait
        // below then fails.
        int value_under_the_box = -1;
        on_next_modal([&](QWidget& box) {
            // The value is read only once the box is the active window, because the scroll bar
            // loses the focus no sooner than that.
            if (QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }))  // it has the keyboard
                value_under_the_box = red->value();
        });
        choose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return value_under_the_box != -1; })) << way;
        EXPECT_EQ(value_under_the_box, 0) << way;
        // The next round sets the focus and sends keys, which needs the dialog to be the active
        // window again.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); })) << way;
    }
}

}  // namespace
}  // namespace tavscr
