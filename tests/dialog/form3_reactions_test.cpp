// The settings dialog's reactions: the numeric rows, the colour steps, the modes and the commands.
#include <gtest/gtest.h>

#include <string>

#include "form3_model_fixture.h"

namespace tavscr {
namespace {

// Drives an opened model through its event methods and checks what each one leaves in the
// controls, in the shared settings object and in the returned effects. The fixture's constructor
// only builds the model, so SetUp opens it before each test body. The model works on the fixture's
// own settings, which is why a test can change a setting directly and see whether the next event
// overwrites it. An event that brings the state a control already has is expected to do nothing,
// so the order of the steps within a test matters. The last test covers the requests that the
// commands return.
class Form3ReactionsTest : public Form3ModelFixture {
protected:
    void SetUp() override { model->open(); }

    std::array<std::int16_t, 3> background() const
    {
        return {settings.back_color_r, settings.back_color_g, settings.back_color_b};
    }
    std::string background_bars() const { return text("Label21") + "," + text("Label22") + "," + text("Label23"); }
};

TEST_F(Form3ReactionsTest, EachScrollBarWritesItsNumberIntoItsFieldAndSetting)
{
    for (std::size_t i = 0; i < numeric_rows.size(); ++i) {
        const NumericRow& row = numeric_rows[i];
        // The minimum stands between the two high values so that the last move is a real change,
        // as a move to the value already held does nothing. A position past the end is held at the
        // maximum: with a maximum of 30, 35 becomes 30.
        for (const int moved : {row.maximum, row.minimum, row.maximum + 5}) {
            model->scroll_moved(i, moved);
            const int held = std::min(moved, row.maximum);
            EXPECT_EQ(value(row.scroll), held) << row.scroll << " " << moved;
            EXPECT_EQ(text(row.text), std::to_string(held)) << row.scroll << " " << moved;
            // row.setting is a pointer to a member of Settings, so this reads whichever setting
            // belongs to the row.
            EXPECT_EQ(settings.*row.setting, held) << row.scroll << " " << moved;
        }
    }
}

TEST_F(Form3ReactionsTest, ATypedSpeedReachesTheSaverButNeverTheScrollBar)
{
    // 250 lies above the 200 at which HScroll2 ends, yet the setting takes it: typed numbers are
    // not held to the scroll bar's range.
    for (const auto& [typed, timer_int] : {std::pair("2", 2), std::pair("25", 25), std::pair("250", 250)}) {
        EXPECT_TRUE(model->text_edited(timer_int_row, typed).timer_int_changed) << typed;
        EXPECT_EQ(settings.timer_int, timer_int);
    }
    settings.timer_int = 99;  // changed behind the dialog's back
    EXPECT_FALSE(model->text_edited(timer_int_row, "250").timer_int_changed);  // the text it has: no event
    EXPECT_EQ(settings.timer_int, 99);
    EXPECT_FALSE(model->text_edited(timer_int_row, "250x").timer_int_changed);  // no number: the last one holds
    // The thumb still stands where it was before any typing, so the field and the scroll bar may
    // disagree until the bar is moved.
    EXPECT_EQ(value("HScroll2"), 10);

    EXPECT_FALSE(model->scroll_moved(timer_int_row, 10).timer_int_changed);  // the value it has: the text stays
    EXPECT_EQ(text("Text2"), "250x");
    // A real move replaces the typed text with "11", and the setting and the effect follow from
    // it.
    EXPECT_TRUE(model->scroll_moved(timer_int_row, 11).timer_int_changed);
    EXPECT_EQ(text("Text2"), "11");
    EXPECT_EQ(settings.timer_int, 11);
}

TEST_F(Form3ReactionsTest, OnlyTheSpeedRowAsksTheTimerForANewInterval)
{
    for (std::size_t i = 0; i < numeric_rows.size(); ++i)
        EXPECT_EQ(model->text_edited(i, "77").timer_int_changed, i == timer_int_row) << numeric_rows[i].text;
}

TEST_F(Form3ReactionsTest, Text1TellsTheSaverOfMaxNAndNoOtherRowDoes)
{
    const struct {
        const char* typed;
        std::int16_t max_n;
    } edits[] = {{"2", 2}, {"0", 0}, {"5", 5}, {"", 5}};
    // Each text differs from the one before, so each is a change. The empty text holds no number
    // and leaves 5 in place, yet the effect is still reported, unlike timer_int_changed, which
    // stays false for "250x".
    for (const auto& e : edits) {
        EXPECT_TRUE(model->text_edited(max_n_row, e.typed).max_n_changed) << e.typed;
        EXPECT_EQ(settings.max_n, e.max_n) << e.typed;
    }
    EXPECT_TRUE(model->scroll_moved(max_n_row, 4).max_n_changed);  // through the text field's reaction, nested
    for (std::size_t i = 0; i < numeric_rows.size(); ++i)
        if (i != max_n_row) {
            EXPECT_FALSE(model->text_edited(i, "77").max_n_changed) << numeric_rows[i].text;
        }
}

TEST_F(Form3ReactionsTest, TheCreatureSwatchShowsTheScrollBarsAndEachBarItsNumber)
{
    model->creature_channel_moved(red, 256);
    EXPECT_EQ(settings.const_color_r, 256);
    EXPECT_EQ(text("Label18"), "256");
    EXPECT_EQ(state("Label14").fill, make_color(255, 255, 0));  // 256 counts as 255

    settings.const_color_g = 0;  // the swatch follows the thumbs, which still say 256
    model->creature_channel_moved(blue, 128);
    EXPECT_EQ(text("Label20"), "128");
    // Green is 255 here although its setting was just put to 0. A swatch mixed from the settings
    // would give make_color(255, 0, 128).
    EXPECT_EQ(state("Label14").fill, make_color(255, 255, 128));
    EXPECT_EQ(settings.const_color_g, 0);
}

TEST_F(Form3ReactionsTest, ABackgroundComponentSnapsToTwoLevelsOnlyWithoutIntermediateColours)
{
    // Without intermediate colours the step lies between 127 and 128: 127 gives 0 and 128 gives
    // 256. With them the component equals the thumb. Each position differs from the one before it,
    // so each move counts as a change.
    const struct {
        bool intermediate;
        int moved;
        std::int16_t component;
    } cases[] = {{false, 127, 0}, {false, 128, 256}, {false, 1, 0}, {false, 256, 256},
                 {true, 100, 100}, {true, 127, 127}, {true, 256, 256}, {true, 0, 0}};
    for (const auto& c : cases) {
        model->intermediate_toggled(c.intermediate);
        model->background_channel_moved(red, c.moved);
        EXPECT_EQ(settings.back_color_r, c.component) << c.intermediate << " " << c.moved;
        EXPECT_EQ(text("Label21"), std::to_string(c.component)) << c.intermediate << " " << c.moved;
        EXPECT_EQ(state("Label27").fill, make_color(c.component, 0, 0)) << c.intermediate << " " << c.moved;
        // After a move to 128 the thumb says 128 and the component 256. This gap is left open
        // while the user drags and is closed when the focus is lost.
        EXPECT_EQ(value("HScroll8"), c.moved) << "the step never moves the thumb";
    }
}

TEST_F(Form3ReactionsTest, LosingTheFocusPutsTheThumbOnTheComponentWhereThePairComesToRest)
{
    model->background_channel_moved(red, 128);
    model->background_focus_lost(red);
    // The thumb goes from 128 to the component, 256. A thumb at 256 gives 256 again, so the two
    // agree and nothing moves further.
    EXPECT_EQ(value("HScroll8"), 256);
    EXPECT_EQ(settings.back_color_r, 256);
    model->background_channel_moved(green, 100);
    model->background_focus_lost(green);
    // std::int16_t{0} gives both pairs the same type, pair<int, int16_t>.
    EXPECT_EQ(std::pair(value("HScroll9"), settings.back_color_g), std::pair(0, std::int16_t{0}));

    model->intermediate_toggled(true);
    model->background_channel_moved(blue, 77);
    model->background_focus_lost(blue);  // already at its component: nothing happens
    EXPECT_EQ(std::pair(value("HScroll10"), settings.back_color_b), std::pair(77, std::int16_t{77}));
}

TEST_F(Form3ReactionsTest, Check1SwitchesAllThreeComponentsBetweenTwoLevelsAndTheThumbs)
{
    model->intermediate_toggled(true);
    EXPECT_EQ(settings.back_color_flg, 1);
    model->background_channel_moved(red, 50);
    model->background_channel_moved(green, 200);
    model->background_channel_moved(blue, 130);
    EXPECT_EQ(background_bars(), "50,200,130");

    model->intermediate_toggled(false);
    EXPECT_EQ(settings.back_color_flg, 0);
    // Each component is stepped from its own thumb: 50 gives 0, while 200 and 130 give 256.
    EXPECT_EQ(background(), (std::array<std::int16_t, 3>{0, 256, 256}));
    EXPECT_EQ(background_bars(), "0,256,256");
    EXPECT_EQ(state("Label27").fill, make_color(0, 255, 255));
    EXPECT_EQ(value("HScroll8"), 50);

    model->intermediate_toggled(false);  // the state it has: no click
    model->intermediate_toggled(true);
    // The exact numbers come back because the thumbs kept them while the components stood at two
    // levels.
    EXPECT_EQ(background(), (std::array<std::int16_t, 3>{50, 200, 130}));
    EXPECT_EQ(state("Label27").fill, make_color(50, 200, 130));
}

TEST_F(Form3ReactionsTest, OptionButtonsSetTheModeAndSwitchOnlyTheScrollBars)
{
    // A red of 200 is set first, so that the checks at the end of each round can show that no
    // change of mode touches the creature's colour.
    model->creature_channel_moved(red, 200);
    const Color swatch = state("Label14").fill;
    const struct {
        ColorMode mode;
        const char* selected;
        bool bars_on;
    } clicks[] = {{ColorMode::random, "Option1", false}, {ColorMode::individual, "Option3", false},
                  {ColorMode::user_defined, "Option2", true}};
    for (const auto& c : clicks) {
        model->mode_chosen(c.mode);
        EXPECT_EQ(settings.color_flg, static_cast<std::int16_t>(c.mode)) << c.selected;
        for (const char* option : {"Option1", "Option2", "Option3"})
            EXPECT_EQ(state(option).checked && state(option).tab_stop, std::string_view(option) == c.selected)
                << c.selected << " " << option;
        // Only the user-defined mode enables the creature's scroll bars. Disabled bars keep their
        // value, number and swatch.
        for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
            EXPECT_EQ(state(bar).enabled, c.bars_on) << c.selected << " " << bar;
        EXPECT_EQ(value("HScroll5"), 200);
        EXPECT_EQ(text("Label18"), "200");
        EXPECT_EQ(state("Label14").fill, swatch);
    }
}

TEST_F(Form3ReactionsTest, AnUnknownModeSelectedAgainRaisesNothing)
{
    settings.color_flg = 7;
    // A new model has to be opened because the current one took its selection before the setting
    // became 7.
    reopen();
    model->mode_chosen(ColorMode::random);  // Option1 is selected already: no click
    EXPECT_EQ(settings.color_flg, 7);
    // Choosing a button that is not selected is a change, so now the unknown 7 is replaced.
    model->mode_chosen(ColorMode::individual);
    EXPECT_EQ(settings.color_flg, 2);
}

TEST_F(Form3ReactionsTest, ConfirmingSavesAndClosesBothWaysWhileHelpAndAboutOnlyOpen)
{
    // The model only returns the request, and its caller has to carry it out.
    EXPECT_EQ(model->Command1_clicked(), Request::save_and_close);
    EXPECT_EQ(model->menu_chosen(MenuCommand::close), Request::save_and_close);
    EXPECT_EQ(model->menu_chosen(MenuCommand::help), Request::open_help);
    EXPECT_EQ(model->menu_chosen(MenuCommand::about), Request::show_about);
}

}  // namespace
}  // namespace tavscr
