// The lookup of the catalogue that the build makes from po/en.po.
#include "core/dialog/catalogue.h"

#include <algorithm>
#include <iterator>

namespace tavscr {

namespace {

constexpr Translation english[] = {
#include "en_catalogue.inc"
};

}  // namespace

std::string_view translated(std::string_view japanese, Language language)
{
    if (language == Language::japanese)
        return japanese;
    const auto found = std::find_if(std::begin(english), std::end(english),
                                    [japanese](const Translation& entry) { return entry.japanese == japanese; });
    return found == std::end(english) ? japanese : found->english;
}

std::span<const Translation> english_catalogue()
{
    return english;
}

}  // namespace tavscr
