// The settings dialog's opening: the settings as the controls show them, in range or not.
#include <gtest/gtest.h>

#include <string>

#include "dialog/colour_mode_openings.h"
#include "form3_model_fixture.h"

namespace tavscr {
namespace {

using Form3OpeningTest = Form3ModelFixture;

// Opens the model on chosen settings and compares the controls, and the settings afterwards, with
// what should come out. A stored number goes to its scroll bar, is held within the bar's range,
// and returns from there to the text and to the setting, so opening can change the settings. Tests
// that alter settings call reopen(), which builds a new model first, so nothing from an earlier
// opening remains in the controls. The pairs below name each numeric bar and its text field, in
// the order of the rows.
constexpr const char* numeric_pairs[][2] = {
    {"HScroll1", "Text1"}, {"HScroll2", "Text2"}, {"HScroll3", "Text3"}, {"HScroll4", "Text4"}, {"HScroll11", "Text5"}};

TEST_F(Form3OpeningTest, TheDefaultsShowInEveryRowColourBarAndSwatch)
{
    // The speed bar is created at 10 and the default speed is 10 too, so the opening has no new
    // interval to report.
    EXPECT_FALSE(model->open().timer_int_changed);
    // In the order of numeric_pairs; the last number belongs to HScroll11 and Text5.
    const int shown[] = {10, 10, 5, 15, 30};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_EQ(value(numeric_pairs[i][0]), shown[i]) << numeric_pairs[i][0];
        EXPECT_EQ(text(numeric_pairs[i][1]), std::to_string(shown[i])) << numeric_pairs[i][1];
    }
    EXPECT_TRUE(state("Option2").checked);
    EXPECT_FALSE(state("Option1").checked || state("Option3").checked);
    for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
        EXPECT_TRUE(state(bar).enabled) << bar;
    // All six colour bars carry their number, the zeros included.
    const std::pair<const char*, const char*> numbers[] = {{"Label18", "0"}, {"Label19", "256"}, {"Label20", "0"},
                                                           {"Label21", "0"}, {"Label22", "0"},   {"Label23", "0"}};
    for (const auto& [bar, number] : numbers)
        EXPECT_EQ(text(bar), number) << bar;
    // The bar's number stays 256 while the swatch is capped at 255, the most a colour byte holds.
    EXPECT_EQ(state("Label14").fill, make_color(0, 255, 0));
    EXPECT_EQ(state("Label27").fill, make_color(0, 0, 0));
    EXPECT_FALSE(state("Check1").checked);
    EXPECT_EQ(settings, Settings{});
}

// With back_color_flg at its default of 0, a component becomes 0 or 256: 100 goes to 0 and 200 to
// 256. The thumbs keep 100 and 200, so the finer values are still there if Check1 is switched on.
TEST_F(Form3OpeningTest, WithoutIntermediateColoursTheBackgroundIsReducedButNotTheThumbs)
{
    settings.back_color_r = 100;
    settings.back_color_g = 200;
    reopen();
    // The reduced values are already in the settings after the opening. The extra parentheses keep
    // the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::array{settings.back_color_r, settings.back_color_g, settings.back_color_b}),
              (std::array<std::int16_t, 3>{0, 256, 0}));
    EXPECT_EQ(text("Label21") + "," + text("Label22"), "0,256");
    EXPECT_EQ(state("Label27").fill, make_color(0, 255, 0));
    EXPECT_EQ(std::pair(value("HScroll8"), value("HScroll9")), std::pair(100, 200));
}

TEST_F(Form3OpeningTest, ANumberBeyondItsScrollBarFollowsTheThumbToTheNearestEnd)
{
    // Covers both ends of the ranges and both limits of a 16-bit setting. Just the speed row
    // reports a changed interval: -5 becomes 1 and 500 becomes 200, both different from the 10 the
    // bar was created with.
    const struct {
        Row row;
        std::int16_t stored;
        int shown;
        bool timer_int_changed;
    } cases[] = {
        {max_n_row, 0, 1, false},  // the bar already stands at 1, so no change event helps here
        {max_n_row, 99, 30, false},    {timer_int_row, -5, 1, true},    {timer_int_row, 500, 200, true},
        {fission_row, -32768, 1, false}, {n_leng_row, 32767, 100, false}, {n_size_row, 0, 1, false},
    };
    for (const auto& c : cases) {
        // Back to the defaults for each case, or the number corrected in the last one would still
        // be in the settings.
        settings = Settings{};
        const NumericRow& row = numeric_rows[c.row];
        settings.*row.setting = c.stored;
        EXPECT_EQ(reopen().timer_int_changed, c.timer_int_changed) << row.scroll << " " << c.stored;
        EXPECT_EQ(value(row.scroll), c.shown) << row.scroll << " " << c.stored;
        EXPECT_EQ(text(row.text), std::to_string(c.shown)) << row.text << " " << c.stored;
        // The corrected number replaces the stored one, so the setting agrees with what the dialog
        // shows.
        EXPECT_EQ(settings.*row.setting, c.shown) << row.scroll << " " << c.stored;
    }
}

TEST_F(Form3OpeningTest, AColourComponentBeyondItsRangeFollowsTheThumbAndIsNumbered)
{
    // With the flag at 1 the background is not reduced to two levels, so its results come from the
    // range alone: -7 becomes 0 and 999 becomes 256. The creature's 300 becomes 256 and its -1
    // becomes 0.
    settings = {.const_color_r = 300, .const_color_g = -1, .const_color_b = 256, .back_color_flg = 1,
                .back_color_r = -7, .back_color_g = 999};
    reopen();
    EXPECT_EQ(std::pair(value("HScroll5"), value("HScroll6")), std::pair(256, 0));
    EXPECT_EQ(text("Label18") + "," + text("Label19"), "256,0");
    EXPECT_EQ(state("Label14").fill, make_color(255, 0, 255));
    EXPECT_EQ(text("Label21") + "," + text("Label22"), "0,256");
    EXPECT_EQ(state("Label27").fill, make_color(0, 255, 0));
    EXPECT_EQ((std::array{settings.const_color_r, settings.const_color_g, settings.back_color_r, settings.back_color_g}),
              (std::array<std::int16_t, 4>{256, 0, 0, 256}));
}

TEST_F(Form3OpeningTest, TheColourModeSelectsItsButtonAndSwitchesTheCreatureScrollBars)
{
    for (const ColourModeOpening& c : colour_mode_openings) {
        settings.color_flg = c.color_flg;
        // A new model is needed for each mode. Mode 2 switches the bars off, and the unknown mode
        // 7 after it expects them on as created.
        reopen();
        for (const char* option : {"Option1", "Option2", "Option3"}) {
            // Compared as a string_view, since == on two char pointers would compare addresses.
            const bool selected = std::string_view(option) == c.selected;
            EXPECT_EQ(state(option).checked, selected) << c.color_flg << " " << option;
            EXPECT_EQ(state(option).tab_stop, selected) << c.color_flg << " " << option;
        }
        // A bar that is switched off leaves the tab order as well.
        for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
            EXPECT_EQ(std::pair(state(bar).enabled, state(bar).tab_stop), std::pair(c.bars_on, c.bars_on))
                << c.color_flg << " " << bar;
        EXPECT_EQ(settings.color_flg, c.color_flg);  // an unknown mode is kept, to be written back
    }
}

TEST_F(Form3OpeningTest, Check1ShowsTheStoredFlagWithoutChangingIt)
{
    for (const std::int16_t flag : {0, 1, 5}) {
        settings.back_color_flg = flag;
        reopen();
        // Any stored value but 0 shows as checked.
        EXPECT_EQ(state("Check1").checked, flag != 0) << flag;
        EXPECT_EQ(settings.back_color_flg, flag);
        // Setting the box to the state it has must do nothing. Treated as a click, it would
        // replace the stored 5 with 1.
        model->intermediate_toggled(flag != 0);  // the state the box has: no click
        EXPECT_EQ(settings.back_color_flg, flag);
    }
}

}  // namespace
}  // namespace tavscr
