// The settings dialog's controls named by the captions beside them: row titles, option and check box labels.
#include "core/dialog/accessible_names.h"

#include <array>
#include <vector>

#include "core/dialog/catalogue.h"
#include "core/dialog/form3_rows.h"

namespace tavscr {

namespace {

// In the order of a colour group's channels. The bars beside them show only a number and a colour,
// so the component is said after the group's caption.
constexpr std::array<std::string_view, 3> component_names{"赤", "緑", "青"};

void add_colour_group(std::vector<AccessibleName>& names, const ColourGroup& group, std::string_view title)
{
    for (std::size_t i = 0; i < group.channels.size(); ++i)
        names.push_back({group.channels[i].scroll, title, component_names[i]});
}

std::vector<AccessibleName> collect()
{
    std::vector<AccessibleName> names;
    for (const NumericRow& row : numeric_rows) {
        names.push_back({row.scroll, row.title.name});
        names.push_back({row.text, row.title.name});
    }
    for (const OptionButton& option : option_buttons)
        names.push_back({option.button, option.label.name});
    names.push_back({"Check1", "Label24"});
    add_colour_group(names, creature_colour, "Label15");
    add_colour_group(names, background_colour, "Label26");
    return names;
}

std::string_view without_blanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::span<const AccessibleName> form3_accessible_names()
{
    static const std::vector<AccessibleName> names = collect();
    return names;
}

std::string accessible_name(const AccessibleName& name, std::string_view label_caption, Language language)
{
    // A caption's blanks place it in the dialog; a screen reader would only pause on them.
    std::string said(without_blanks(label_caption));
    if (!name.component.empty())
        said.append(" ").append(translated(name.component, language));
    return said;
}

}  // namespace tavscr
