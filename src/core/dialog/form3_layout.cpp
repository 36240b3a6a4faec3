// The settings dialog's controls, laid out from its row tables and the geometry the rows share.
#include "core/dialog/form3_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dialog/catalogue.h"
#include "core/dialog/form3_rows.h"

namespace tavscr {

namespace {

// Twips: the parts that every numeric row shares.
constexpr int title_left = 600, title_width = 2055, title_height = 375;
constexpr int scroll_left = 2760, scroll_width = 2895, scroll_height = 255;
constexpr int text_left = 6000, text_width = 495, text_height = 285;
// A legend starts 240 above its row and is 255 high, so it reaches 15 into the row's own height.
// The first row, at 240, puts its legends at 0; a smaller top would push them above the client
// area.
constexpr int legend_rise = 240, legend_height = 255;
constexpr int high_legend_left = 5280, high_legend_width = 615;

// Twips: the parts of the two colour groups.
constexpr int colour_bar_width = 375, colour_row_height = 255, colour_scroll_width = 1215;
// The swatch is as high as three channel rows: their tops are 240 apart and each is 255 high, so 2
// * 240 + 255 = 735 and it ends level with the blue bar.
constexpr int swatch_width = 495, swatch_height = 735;
constexpr int option_left = 240, option_label_left = 480, option_size = 255;

constexpr std::string_view frame = "Frame1";

// Collects the controls in the order they are added. That order gives the positions form3_index()
// returns and Form3Model keeps its states by, so it has to be the same for every language.
class Table {
public:
    explicit Table(Language language) : language(language) {}

    // With an empty parent the rect counts from the client area's corner, otherwise from the
    // corner of the control named.
    void label(const CaptionedLabel& label, TwipsRect rect, std::string_view parent = {})
    {
        add({.name = label.name, .kind = ControlKind::label, .rect = rect, .caption = caption(label.caption),
             .parent = parent});
    }

    void numeric_row(const NumericRow& row)
    {
        label(row.title, {title_left, row.top, title_width, title_height});
        add({.name = row.scroll, .kind = ControlKind::scroll_bar, .rect = {scroll_left, row.top, scroll_width,
             scroll_height}, .minimum = row.minimum, .maximum = row.maximum, .value = row.created});
        // The text is the scroll bar's starting value written out, so both show the same number
        // before the settings load.
        add({.name = row.text, .kind = ControlKind::text_field, .rect = {text_left, row.top, text_width, text_height},
             .caption = std::to_string(row.created)});
        const int legend_top = row.top - legend_rise;
        label(row.low_legend, {row.low_legend_left, legend_top, row.low_legend_width, legend_height});
        label(row.high_legend, {high_legend_left, legend_top, high_legend_width, legend_height});
    }

    void colour_group(const ColourGroup& group, std::string_view parent)
    {
        for (const ColourChannel& channel : group.channels) {
            add({.name = channel.bar, .kind = ControlKind::colour_bar,
                 .rect = {group.bar_left, channel.top, colour_bar_width, colour_row_height}, .parent = parent,
                 .colour = channel.bar_rgb});
            // Form3Model::set_scroll_value() clamps to these bounds, so they limit what the thumb
            // can hold as well as what is drawn.
            add({.name = channel.scroll, .kind = ControlKind::scroll_bar,
                 .rect = {group.scroll_left, channel.top, colour_scroll_width, colour_row_height}, .parent = parent,
                 .minimum = 0, .maximum = colour_maximum, .value = 0});
        }
        // Black is the colour that three bars at 0 make.
        add({.name = group.swatch, .kind = ControlKind::swatch,
             .rect = {group.swatch_left, group.swatch_top, swatch_width, swatch_height}, .parent = parent,
             .colour = 0x000000});
    }

    void option_buttons()
    {
        // The qualifier is needed: inside the class the plain name means this method, which hides
        // the table of the same name.
        for (const OptionButton& option : tavscr::option_buttons) {
            add({.name = option.button, .kind = ControlKind::option_button,
                 .rect = {option_left, option.top, option_size, option_size}});
            label(option.label, {option_label_left, option.top, option.label_width, option_size});
        }
    }

    void add(LayoutControl control) { controls.push_back(std::move(control)); }

    std::string caption(std::string_view japanese) const { return std::string(translated(japanese, language)); }

    std::vector<LayoutControl> controls;

private:
    Language language;
};

std::vector<LayoutControl> lay_out(Language language)
{
    Table table(language);
    for (const NumericRow& row : numeric_rows)
        table.numeric_row(row);

    table.label({"Label15", "タボリンの色"}, {240, 3360, 1335, 375});
    table.option_buttons();
    table.colour_group(creature_colour, {});

    // The frame goes in before the controls that name it as parent. They count from its corner:
    // Label26 at (120, 240) stands at (4080, 3360) in the window, level with Label15.
    table.add({.name = frame, .kind = ControlKind::frame, .rect = {3960, 3120, 3735, 1335}});
    table.label({"Label26", "背景の色"}, {120, 240, 1215, 375}, frame);
    table.add({.name = "Check1", .kind = ControlKind::check_box, .rect = {120, 600, 255, 255}, .parent = frame});
    table.label({"Label24", "中間色"}, {480, 600, 975, 255}, frame);
    table.colour_group(background_colour, frame);

    table.add({.name = "Command1", .kind = ControlKind::push_button, .rect = {5400, 4560, 2295, 615},
               .caption = table.caption("動作環境の設定"), .face = Face::system, .points = 9.75, .is_default = true});
    // A member of a local object is not moved on return by itself; without the move the whole
    // vector would be copied.
    return std::move(table.controls);
}

}  // namespace

std::span<const LayoutControl> form3_controls(Language language)
{
    // Both tables are built on the first call and then kept, so the spans handed out stay valid
    // and the frequent lookups by name don't lay out the dialog again.
    static const std::vector<LayoutControl> japanese = lay_out(Language::japanese);
    static const std::vector<LayoutControl> english = lay_out(Language::english);
    return language == Language::japanese ? japanese : english;
}

// Searches the Japanese table whatever language is shown; names and order are the same in both, so
// the position fits either. An unknown name throws, since the end position would index past the
// table.
std::size_t form3_index(std::string_view name)
{
    const std::span<const LayoutControl> controls = form3_controls();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const LayoutControl& control) { return control.name == name; });
    if (found == controls.end())
        throw std::logic_error("no control " + std::string(name) + " in the settings dialog");
    return static_cast<std::size_t>(found - controls.begin());
}

}  // namespace tavscr
