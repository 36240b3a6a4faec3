// The settings dialog's keyboard and mouse details: no context menus, and the menu bar by Alt.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "form3_fixture.h"
#include "modal_watch.h"

namespace tavscr {
namespace {

using Form3InputTest = Form3Fixture;

constexpr const char* scroll_bars_and_fields[] = {
    "HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll11", "HScroll5", "HScroll6", "HScroll7", "HScroll8",
    "HScroll9", "HScroll10", "Text1",   "Text2",    "Text3",     "Text4",    "Text5",
};

TEST_F(Form3InputTest, TheRightButtonOpensNoContextMenuOnScrollBarsOrFields)
{
    open_active();
    for (const char* name : scroll_bars_and_fields) {
        const QWidget& control = find<QWidget>(name);
        const QPoint centre = control.mapTo(dialog.get(), control.rect().center());
        EXPECT_EQ(popups_during([&] { QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {}, centre); }), 0)
            << name;
        EXPECT_TRUE(dialog->isVisible()) << name;
    }
}

}  // namespace
}  // namespace tavscr
