// The settings dialog's layout table: names, places, captions, ranges, the tab order, the state at creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/dialog/form2_layout.h"
#include "core/dialog/form3_layout.h"
#include "form3_model_fixture.h"

namespace tavscr {
namespace {

// Checks the constant tables that describe the two dialogs, then the state a model takes on when
// it is built. laid_out turns a name into its table entry through form3_index, which throws
// std::logic_error for a name the table lacks, so a misspelt name fails the test instead of
// reading some other control. The tests before the last one work on the tables alone, and the
// Form2Layout test reads the other dialog's table directly. The last test uses the fixture, whose
// constructor builds a model without calling open(), and so sees the controls as they stand before
// that step.
const LayoutControl& laid_out(std::string_view name)
{
    return form3_controls()[form3_index(name)];
}

TEST(Form3Layout, NamesAreUniqueAndEveryParentIsAFrameLaidOutBeforeItsChildren)
{
    std::set<std::string_view> seen;
    for (const LayoutControl& control : form3_controls()) {
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
        if (!control.parent.empty()) {
            // The set holds just the controls visited so far, so a parent that stands later in the
            // table fails here even though it exists.
            EXPECT_TRUE(seen.contains(control.parent)) << control.name;
            EXPECT_EQ(laid_out(control.parent).kind, ControlKind::frame) << control.name;
        }
    }
    EXPECT_EQ(seen.size(), 51U);
    EXPECT_THROW(form3_index("Label7"), std::logic_error);  // the one number the dialog skips
}

TEST(Form3Layout, ControlsStandWhereTheyAreLaidOutInTwips)
{
    // Places inside a frame count from the frame, not from the window: Label27 starts at 3120 and
    // is 495 wide, so it ends at 3615, within Frame1's width of 3735, while Frame1 itself starts
    // at 3960.
    const struct {
        std::string_view name;
        ControlKind kind;
        TwipsRect rect;
        std::string_view parent;
    } places[] = {
        {"Label4", ControlKind::label, {600, 840, 2055, 375}, {}},
        {"HScroll2", ControlKind::scroll_bar, {2760, 840, 2895, 255}, {}},
        {"Text2", ControlKind::text_field, {6000, 840, 495, 285}, {}},
        {"Label5", ControlKind::label, {2760, 600, 735, 255}, {}},
        {"Label6", ControlKind::label, {5280, 600, 615, 255}, {}},
        {"Label28", ControlKind::label, {2760, 2400, 735, 255}, {}},
        {"HScroll11", ControlKind::scroll_bar, {2760, 2640, 2895, 255}, {}},
        {"Option1", ControlKind::option_button, {240, 3600, 255, 255}, {}},
        {"Label16", ControlKind::label, {480, 3600, 1215, 255}, {}},
        {"Label18", ControlKind::colour_bar, {1680, 3480, 375, 255}, {}},
        {"HScroll7", ControlKind::scroll_bar, {2040, 3960, 1215, 255}, {}},
        {"Label14", ControlKind::swatch, {3360, 3480, 495, 735}, {}},
        {"Frame1", ControlKind::frame, {3960, 3120, 3735, 1335}, {}},
        {"Check1", ControlKind::check_box, {120, 600, 255, 255}, "Frame1"},
        {"Label21", ControlKind::colour_bar, {1440, 360, 375, 255}, "Frame1"},
        {"HScroll9", ControlKind::scroll_bar, {1800, 600, 1215, 255}, "Frame1"},
        {"Label27", ControlKind::swatch, {3120, 360, 495, 735}, "Frame1"},
        {"Command1", ControlKind::push_button, {5400, 4560, 2295, 615}, {}},
    };
    for (const auto& place : places) {
        const LayoutControl& control = laid_out(place.name);
        EXPECT_EQ(control.kind, place.kind) << place.name;
        EXPECT_EQ(control.rect, place.rect) << place.name;
        EXPECT_EQ(control.parent, place.parent) << place.name;
    }
}

TEST(Form3Layout, ColoursCaptionsAndTheButtonsFace)
{
    // Red is the highest of the three bytes: Label18, which shows the number of the creature's red
    // channel, has 0xFF0000. The last two entries are the swatches, which start black.
    const std::pair<std::string_view, unsigned> fills[] = {
        {"Label18", 0xFF0000}, {"Label19", 0x00FF00}, {"Label20", 0x0000FF}, {"Label21", 0xFF0000},
        {"Label22", 0x00FF00}, {"Label23", 0x0000FF}, {"Label14", 0x000000}, {"Label27", 0x000000},
    };
    for (const auto& [name, rgb] : fills)
        EXPECT_EQ(laid_out(name).colour, rgb) << name;
    EXPECT_EQ(form3_window.background, 0x80FFFFU);
    for (const char* captionless : {"Label18", "Label14", "Option2", "Check1", "Frame1"})
        EXPECT_EQ(laid_out(captionless).caption, "") << captionless;
    EXPECT_EQ(laid_out("Label17").caption, "ユ－ザ指定 ");  // a full-width dash and a trailing blank
    const LayoutControl& command = laid_out("Command1");
    EXPECT_EQ(command.caption, "動作環境の設定");
    // 9.75 is 39/4, which a binary floating-point number holds exactly, so an exact comparison
    // works.
    EXPECT_EQ(std::pair(command.face, command.points), std::pair(Face::system, 9.75));
    EXPECT_TRUE(command.is_default);
}

TEST(Form3Layout, NumericScrollBarsStartAtOneAndColourScrollBarsReach256)
{
    const struct {
        std::string_view name;
        int minimum, maximum;
    } ranges[] = {{"HScroll1", 1, 30},  {"HScroll2", 1, 200}, {"HScroll3", 1, 100}, {"HScroll4", 1, 100},
                  {"HScroll11", 1, 100}, {"HScroll5", 0, 256}, {"HScroll6", 0, 256}, {"HScroll7", 0, 256},
                  {"HScroll8", 0, 256},  {"HScroll9", 0, 256}, {"HScroll10", 0, 256}};
    for (const auto& range : ranges)
        EXPECT_EQ(std::pair(laid_out(range.name).minimum, laid_out(range.name).maximum),
                  std::pair(range.minimum, range.maximum))
            << range.name;
    // The count ties the table above to the layout: a scroll bar added to the dialog without a row
    // in ranges fails here. std::ssize is signed, like the result of count_if.
    EXPECT_EQ(std::count_if(form3_controls().begin(), form3_controls().end(),
                            [](const LayoutControl& c) { return c.kind == ControlKind::scroll_bar; }),
              std::ssize(ranges));
}

TEST(Form3Layout, EveryTabStopTakesTheFocusAndEveryControlThatDoesIsInTheOrder)
{
    std::set<std::string_view> in_order(form3_tab_order.begin(), form3_tab_order.end());
    // A set drops duplicates, so the sizes agree only when no name stands twice in the tab order.
    EXPECT_EQ(in_order.size(), form3_tab_order.size());
    EXPECT_EQ(form3_tab_order.front(), "Command1");
    for (const LayoutControl& control : form3_controls()) {
        // The kinds that refuse the focus are listed, so a kind added to ControlKind counts as
        // focusable until it is named here.
        const bool focusable = control.kind != ControlKind::label && control.kind != ControlKind::colour_bar &&
                               control.kind != ControlKind::swatch && control.kind != ControlKind::frame;
        // Comparing the two truth values checks both directions: a focusable control left out of
        // the order fails, and so does a label that is in it.
        EXPECT_EQ(in_order.contains(control.name), focusable) << control.name;
    }
}

TEST(Form3Layout, TheMenuBarHoldsThreeCommandsWithMnemonics)
{
    const std::string captions = std::string(form3_menu[0].caption) + std::string(form3_menu[1].caption) +
                                 std::string(form3_menu[2].caption);
    // The ampersand marks the mnemonic letter that follows it. One joined string checks the three
    // captions and their order together.
    EXPECT_EQ(captions, "ヘルプ(&H)タボリンについて(&A)閉じる(&C)");
    EXPECT_EQ(form3_menu[2].command, MenuCommand::close);
}

TEST(Form2Layout, TheAboutBoxHasItsTitleRuleAndOneButton)
{
    EXPECT_EQ(form2_window.caption, "ヴァージョン情報");
    EXPECT_EQ(std::pair(form2_window.client_width, form2_window.client_height), std::pair(4155, 2805));
    const std::span<const LayoutControl> controls = form2_controls();
    EXPECT_EQ(controls.front().face, Face::fixedsys);
    const auto line = std::find_if(controls.begin(), controls.end(),
                                   [](const LayoutControl& c) { return c.kind == ControlKind::line; });
    // An ASSERT rather than an EXPECT, because the next line dereferences the iterator and must
    // not run on end().
    ASSERT_NE(line, controls.end());
    // The sum is the right end of the line, so its left and its width may change together without
    // failing this check.
    EXPECT_EQ(std::pair(line->rect.left + line->rect.width, line->rect.top), std::pair(3960, 1800));
    EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                            [](const LayoutControl& c) { return c.kind == ControlKind::push_button; }),
              1);
}

using Form3CreationTest = Form3ModelFixture;

TEST_F(Form3CreationTest, BeforeTheOpeningTheControlsStandAsCreated)
{
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"HScroll1", "Text1"}, {"HScroll2", "Text2"}, {"HScroll3", "Text3"}, {"HScroll4", "Text4"}, {"HScroll11", "Text5"}};
    // Numbers at creation, in the order of pairs. Each text field must show the same number as its
    // scroll bar, so HScroll2 at 10 goes with "10" in Text2.
    const int created[] = {1, 10, 10, 50, 50};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(value(pairs[i].first), created[i]) << pairs[i].first;
        EXPECT_EQ(text(pairs[i].second), std::to_string(created[i])) << pairs[i].second;
    }
    EXPECT_TRUE(state("Option1").checked && state("Option1").tab_stop);
    EXPECT_FALSE(state("Option2").checked || state("Option2").tab_stop);
    EXPECT_FALSE(state("Check1").checked);
    EXPECT_EQ(std::pair(state("Label14").fill, state("Label27").fill), std::pair(Color{0}, Color{0}));
    for (const char* bar : {"Label18", "Label21", "Label23"})
        EXPECT_EQ(text(bar), "") << bar;
    // The fixture builds the model over default settings, so equality shows that building it wrote
    // none of the numbers above back into them.
    EXPECT_EQ(settings, Settings{});
}

}  // namespace
}  // namespace tavscr
