// The names a screen reader says for the settings dialog's controls that show no text of their own.
#include <gtest/gtest.h>

#include <map>

#include "core/dialog/accessible_names.h"
#include "core/dialog/form3_layout.h"

namespace tavscr {
namespace {

bool shows_no_text(ControlKind kind)
{
    return kind == ControlKind::scroll_bar || kind == ControlKind::text_field ||
           kind == ControlKind::option_button || kind == ControlKind::check_box;
}

TEST(AccessibleNames, EveryControlWithoutTextOfItsOwnIsNamedOnceByACaptionedLabel)
{
    std::map<std::string_view, int> named;
    for (const AccessibleName& name : form3_accessible_names()) {
        ++named[name.control];
        const LayoutControl& label = form3_controls()[form3_index(name.label)];
        EXPECT_EQ(label.kind, ControlKind::label) << name.control;
        EXPECT_FALSE(label.caption.empty()) << name.control;
        // Beside it in the same parent, so that both views find it where the control is made.
        EXPECT_EQ(label.parent, form3_controls()[form3_index(name.control)].parent) << name.control;
    }
    for (const LayoutControl& control : form3_controls())
        EXPECT_EQ(named[control.name], shows_no_text(control.kind) ? 1 : 0) << control.name;
}

TEST(AccessibleNames, AreTheCaptionWithoutItsBlanksAndAColourComponentAfterIt)
{
    const struct {
        AccessibleName name;
        std::string_view caption;
        Language language;
        std::string_view said;
    } cases[] = {
        {{"Option2", "Label17"}, "ユ－ザ指定 ", Language::japanese, "ユ－ザ指定"},
        {{"HScroll1", "Label1"}, "Maximum", Language::english, "Maximum"},
        {{"HScroll8", "Label26", "赤"}, " 背景の色", Language::japanese, "背景の色 赤"},
        {{"HScroll8", "Label26", "赤"}, "Background", Language::english, "Background Red"},
        {{"Check1", "Label24"}, "  ", Language::japanese, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(accessible_name(each.name, each.caption, each.language), each.said) << each.name.control;
}

}  // namespace
}  // namespace tavscr
