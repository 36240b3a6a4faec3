// The About box's controls, from top to bottom.
#include "core/dialog/form2_layout.h"

#include <array>

#include "core/dialog/catalogue.h"

namespace tavscr {

namespace {

// Builds the About box's six controls once for each language and hands out a view of the finished
// table that form2_controls() picks. Names and positions are the same in both tables; only a text
// passed through caption() can differ, so the version line and OK read alike in either. A text the
// catalogue lacks stays Japanese in the English table too.
std::array<LayoutControl, 6> lay_out(Language language)
{
    const auto caption = [language](std::string_view japanese) { return std::string(translated(japanese, language)); };
    return {{
        {.name = "Label1", .kind = ControlKind::label, .rect = {240, 240, 3495, 255},
         .caption = caption("タボリンスクリーンセーバー"), .face = Face::fixedsys, .points = 9.75,
         .alignment = Alignment::centre},
        {.name = "Label2", .kind = ControlKind::label, .rect = {840, 600, 2415, 375},
         .caption = "Version 1.30  at 94.09.22"},
        {.name = "Label4", .kind = ControlKind::label, .rect = {840, 960, 2295, 735},
         .caption = caption("作者: tavscr の開発者たち\n連絡先: 配布元の窓口まで"), .wraps = true},
        {.name = "Line1", .kind = ControlKind::line, .rect = {120, 1800, 3840, 0}},  // from (120, 1800) to (3960, 1800)
        {.name = "Label5", .kind = ControlKind::label, .rect = {240, 1920, 3735, 375},
         .caption = caption("(C) 1994 tavscr の開発者たち"), .alignment = Alignment::centre},
        {.name = "Command1", .kind = ControlKind::push_button, .rect = {1440, 2400, 1095, 375}, .caption = "OK",
         .is_default = true},
    }};
}

}  // namespace

std::span<const LayoutControl> form2_controls(Language language)
{
    // Static because the caller gets a span, which owns nothing: the arrays have to outlive the
    // call. The first call builds both, whichever language it asks for.
    static const std::array<LayoutControl, 6> japanese = lay_out(Language::japanese);
    static const std::array<LayoutControl, 6> english = lay_out(Language::english);
    return language == Language::japanese ? japanese : english;
}

}  // namespace tavscr
