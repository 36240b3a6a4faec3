// The settings dialog's opening: the settings as the controls show them, in range or not.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "dialog/colour_mode_openings.h"
#include "form3_fixture.h"

namespace tavscr {
namespace {

using Form3Test = Form3Fixture;

TEST_F(Form3Test, OpensWithTheDefaultSettings)
{
    open();
    // One number for each entry of row_names, in its order; a new row needs its default added
    // here.
    const int shown[] = {10, 10, 5, 15, 30};
    for (std::size_t i = 0; i < std::size(row_names); ++i) {
        EXPECT_EQ(find<QScrollBar>(row_names[i].scroll).value(), shown[i]) << row_names[i].scroll;
        // Bar and field are checked apart, since a typed number can make them differ later on.
        EXPECT_EQ(find<QLineEdit>(row_names[i].text).text(), QString::number(shown[i])) << row_names[i].text;
    }
    EXPECT_FALSE(find<QRadioButton>("Option1").isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option2").isChecked());
    EXPECT_FALSE(find<QRadioButton>("Option3").isChecked());
    for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
        EXPECT_TRUE(find<QScrollBar>(bar).isEnabled()) << bar;
    // All six colour bars carry their number, the zeros included.
    const std::pair<const char*, const char*> numbers[] = {{"Label18", "0"}, {"Label19", "256"}, {"Label20", "0"},
                                                           {"Label21", "0"}, {"Label22", "0"},   {"Label23", "0"}};
    for (const auto& [bar, number] : numbers)
        EXPECT_EQ(find<QLabel>(bar).text(), number) << bar;
    // Label19 says 256, but a QColor component ends at 255, so the top of the bar's range is
    // painted as 255.
    EXPECT_EQ(background_of(find<QLabel>("Label14")), QColor(0, 255, 0));
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(0, 0, 0));
    EXPECT_FALSE(find<QCheckBox>("Check1").isChecked());
    // The defaults all lie within their bars' ranges, so opening has nothing to correct and must
    // write nothing different back.
    EXPECT_EQ(settings, Settings{});
}

TEST_F(Form3Test, ANumberBeyondItsScrollBarFollowsTheThumbToTheNearestEnd)
{
    // The stored values lie outside the ranges on either side, with both ends of a 16-bit setting
    // among them. For instance 99 in a row running from 1 to 30 is shown as 30, and -5 in a row
    // from 1 to 200 as 1.
    const struct {
        RowNames row;
        std::int16_t stored;
        int shown;
    } cases[] = {
        {row_names[0], 0, 1},  // the bar already stands at 1, so no change event helps here
        {row_names[0], 99, 30},       {row_names[1], -5, 1},   {row_names[1], 500, 200},
        {row_names[2], -32768, 1},    {row_names[3], 32767, 100}, {row_names[4], 0, 1},
    };
    for (const auto& c : cases) {
        // Starting from the defaults keeps the number left by the previous case out of this one.
        settings = Settings{};
        settings.*c.row.setting = c.stored;
        open();
        EXPECT_EQ(find<QScrollBar>(c.row.scroll).value(), c.shown) << c.row.scroll << " " << c.stored;
        EXPECT_EQ(find<QLineEdit>(c.row.text).text(), QString::number(c.shown)) << c.row.text << " " << c.stored;
        // The correction goes back into the setting too, so bar, field and setting agree once the
        // dialog is open.
        EXPECT_EQ(settings.*c.row.setting, c.shown) << c.row.scroll << " " << c.stored;
    }
}

TEST_F(Form3Test, ASpeedMovedIntoRangeByTheOpeningReachesTheSaverOnceTheDialogRuns)
{
    // The speed runs from 1 to 200, so 0 is raised to 1 and 500 lowered to 200.
    for (const std::int16_t stored : {0, 500}) {
        settings.timer_int = stored;
        open();
        // A signal sent during the opening would be gone before the spy exists. The spy still
        // counts one, so the announcement waits for the event loop, which gives the dialog's user
        // time to connect.
        QSignalSpy speed(dialog.get(), &Form3::timer_int_changed);  // connected after the opening
        QCoreApplication::processEvents();
        EXPECT_EQ(speed.count(), 1) << stored;
    }
    // 50 is in range and is not corrected, so there is nothing to announce.
    settings.timer_int = 50;
    open();
    QSignalSpy speed(dialog.get(), &Form3::timer_int_changed);
    QCoreApplication::processEvents();
    EXPECT_EQ(speed.count(), 0);
}

TEST_F(Form3Test, AColourComponentBeyondItsRangeFollowsTheThumbAndIsNumbered)
{
    settings.const_color_r = 300;
    settings.const_color_g = -1;
    settings.const_color_b = 256;
    // With intermediate colours allowed, the background components are just limited to 0 to 256.
    // Without the flag they would also be reduced to one of the two ends, and this test could not
    // tell the two steps apart.
    settings.back_color_flg = 1;
    settings.back_color_r = -7;
    settings.back_color_g = 999;
    open();
    EXPECT_EQ(find<QScrollBar>("HScroll5").value(), 256);
    EXPECT_EQ(find<QScrollBar>("HScroll6").value(), 0);
    EXPECT_EQ(find<QLabel>("Label18").text(), "256");
    EXPECT_EQ(find<QLabel>("Label19").text(), "0");
    // 300, -1 and 256 become 256, 0 and 256, and the swatch paints each 256 as 255.
    EXPECT_EQ(background_of(find<QLabel>("Label14")), QColor(255, 0, 255));
    EXPECT_EQ(find<QLabel>("Label21").text(), "0");
    EXPECT_EQ(find<QLabel>("Label22").text(), "256");
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(0, 255, 0));
    EXPECT_EQ(settings.const_color_r, 256);
    EXPECT_EQ(settings.const_color_g, 0);
    EXPECT_EQ(settings.back_color_r, 0);
    EXPECT_EQ(settings.back_color_g, 256);
}

TEST_F(Form3Test, WithoutIntermediateColoursTheOpeningReducesTheBackgroundButNotTheThumbs)
{
    // The default flag is 0, so each component must be at an end: 100 is in the lower half and
    // becomes 0, 200 is in the upper half and becomes 256.
    settings.back_color_r = 100;
    settings.back_color_g = 200;
    open();
    EXPECT_EQ(settings.back_color_r, 0);
    EXPECT_EQ(settings.back_color_g, 256);
    EXPECT_EQ(settings.back_color_b, 0);
    EXPECT_EQ(find<QLabel>("Label21").text(), "0");
    EXPECT_EQ(find<QLabel>("Label22").text(), "256");
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(0, 255, 0));
    // The thumbs keep the stored 100 and 200 although settings, numbers and swatch have moved on.
    // Code that needs the effective colour must therefore not read it from the bars at this point.
    EXPECT_EQ(find<QScrollBar>("HScroll8").value(), 100);
    EXPECT_EQ(find<QScrollBar>("HScroll9").value(), 200);
}

TEST_F(Form3Test, TheColourModeSelectsItsButtonAndSwitchesTheCreatureScrollBars)
{
    for (const ColourModeOpening& c : colour_mode_openings) {
        settings.color_flg = c.color_flg;
        open();
        // Wrapping the name in a string_view compares the characters; two plain char pointers
        // would compare addresses.
        for (const char* option : {"Option1", "Option2", "Option3"})
            EXPECT_EQ(find<QRadioButton>(option).isChecked(), std::string_view(option) == c.selected)
                << c.color_flg << " " << option;
        for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
            EXPECT_EQ(find<QScrollBar>(bar).isEnabled(), c.bars_on) << c.color_flg << " " << bar;
        // Showing a mode must not rewrite it, even though selecting a button by hand does set
        // color_flg.
        EXPECT_EQ(settings.color_flg, c.color_flg);
    }
}

TEST_F(Form3Test, Check1ShowsTheStoredFlagWithoutChangingIt)
{
    // 5 is the telling case: any non-zero flag ticks the box, yet the setting stays 5 and is not
    // turned into 1 by the opening.
    for (const std::int16_t flag : {0, 1, 5}) {
        settings.back_color_flg = flag;
        open();
        EXPECT_EQ(find<QCheckBox>("Check1").isChecked(), flag != 0) << flag;
        EXPECT_EQ(settings.back_color_flg, flag);
    }
}


}  // namespace
}  // namespace tavscr
