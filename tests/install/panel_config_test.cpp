// XScreenSaver's settings panel offers each setting once, under its command-line option, with the
// dialog's ranges, the settings file's defaults and English labels, and follows XScreenSaver's own panels.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "core/dialog/form3_rows.h"
#include "core/settings/settings_file.h"
#include "frontend/qt/dialogs/form2.h"

namespace tavscr {
namespace {

// One choice and the command-line text it adds. An empty arg_set means that the choice passes
// nothing, which leaves the program on its default.
struct PanelOption {
    std::string label;
    std::string arg_set;
};

// read_panel fills this by position in brace lists, so the order of the members matters there. The
// values stay text, as the panel file spells them, and the tests compare them with std::to_string
// output: a limit written as "050" would not equal "50".
struct PanelControl {
    std::string kind;  // number, select or boolean
    std::string arg;
    std::string label;
    std::string low_label;
    std::string high_label;
    std::string low;
    std::string high;
    std::string default_value;
    std::string convert;               // "invert": the slider's left end is the high value
    std::vector<PanelOption> options;  // a select's entries, or a boolean's one arg-set
};

// The controls keep the order of the file. The lookups below hand out pointers and references into
// this vector, so a Panel must outlive them and stay unchanged while they are in use.
struct Panel {
    std::string name;
    std::string label;
    std::vector<std::string> commands;
    std::vector<PanelControl> controls;
    QString description;
};

// An attribute that is absent gives an empty string, the same as one that is present but empty.
std::string attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

// Reads the file in one forward pass and flattens it, so elements that only group controls leave
// no trace. A failed expectation here does not stop the caller, which still gets whatever was read
// up to then.
Panel read_panel()
{
    QFile file(QStringLiteral(TAVSCR_PANEL_CONFIG));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TAVSCR_PANEL_CONFIG;
    QXmlStreamReader xml(&file);
    Panel panel;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = xml.name();
        if (element == QLatin1String("screensaver")) {
            panel.name = attribute(xml, "name");
            panel.label = attribute(xml, "_label");
        } else if (element == QLatin1String("command")) {
            panel.commands.push_back(attribute(xml, "arg"));
        } else if (element == QLatin1String("number")) {
            panel.controls.push_back({"number", attribute(xml, "arg"), attribute(xml, "_label"),
                                      attribute(xml, "_low-label"), attribute(xml, "_high-label"),
                                      attribute(xml, "low"), attribute(xml, "high"),
                                      attribute(xml, "default"), attribute(xml, "convert"), {}});
        } else if (element == QLatin1String("select")) {
            panel.controls.push_back({"select", {}, {}, {}, {}, {}, {}, {}, {}, {}});
        } else if (element == QLatin1String("option")) {
            EXPECT_FALSE(panel.controls.empty());
            // An entry's start tag comes after that of the select around it, so the control added
            // last is the one it belongs to.
            panel.controls.back().options.push_back({attribute(xml, "_label"), attribute(xml, "arg-set")});
        } else if (element == QLatin1String("boolean")) {
            // The box is stored with a single option holding its arg-set, so that keys_of finds
            // its key the same way as for a select.
            panel.controls.push_back({"boolean", {}, attribute(xml, "_label"), {}, {}, {}, {}, {}, {},
                                      {{attribute(xml, "_label"), attribute(xml, "arg-set")}}});
            EXPECT_EQ(attribute(xml, "arg-unset"), "") << "an unchecked box must pass nothing";
        } else if (element == QLatin1String("_description")) {
            // This moves the reader on to the closing tag. A child element inside the description
            // would raise a reader error, which the check after the loop reports.
            panel.description = xml.readElementText();
        }
    }
    // atEnd is also true once the XML proves malformed, so only this check tells a complete read
    // from one that broke off.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return panel;
}

// "--back-color-r %" and "--back-color-r 7" both name the key back_color_r.
std::string key_of_switch(const std::string& arg)
{
    // Without a space, find gives npos and substr keeps the whole text. "--back-color-r 7" is cut
    // to "--back-color-r", loses its two dashes and becomes back_color_r.
    std::string key = arg.substr(0, arg.find(' '));
    // The text returned for a wrong spelling equals no setting key, so the tests fail on it and
    // show the argument in question.
    if (key.rfind("--", 0) != 0)
        return "not a long option: " + arg;
    key.erase(0, 2);
    std::replace(key.begin(), key.end(), '-', '_');
    return key;
}

// A number or a box gives one key. A select gives one for each entry that passes something, so the
// same key normally comes back several times.
std::vector<std::string> keys_of(const PanelControl& control)
{
    std::vector<std::string> keys;
    if (!control.arg.empty())
        keys.push_back(key_of_switch(control.arg));
    for (const PanelOption& option : control.options)
        if (!option.arg_set.empty())
            keys.push_back(key_of_switch(option.arg_set));
    return keys;
}

// If two controls set the same key, the later one replaces the earlier here; the test that counts
// controls per key is what reports such a pair.
std::map<std::string, const PanelControl*> controls_by_key(const Panel& panel)
{
    std::map<std::string, const PanelControl*> by_key;
    for (const PanelControl& control : panel.controls)
        for (const std::string& key : keys_of(control))
            by_key[key] = &control;
    return by_key;
}

// The reverse of key_of_switch: back_color_r becomes "--back-color-r".
std::string option_for(const std::string& key)
{
    std::string option = "--" + key;
    std::replace(option.begin(), option.end(), '_', '-');
    return option;
}

// Finds the entry by its member pointer, not by its name. The member has to be one that
// setting_keys lists, because the result is dereferenced directly.
const SettingKey& setting_key(std::int16_t Settings::*member)
{
    return *std::find_if(setting_keys.begin(), setting_keys.end(),
                         [member](const SettingKey& key) { return key.member == member; });
}

std::string key_name(std::int16_t Settings::*member)
{
    return std::string(setting_key(member).name);
}

// What a missing tavscr.ini gives, which is what the panel stands for when it passes nothing.
int file_default(std::int16_t Settings::*member)
{
    return text_to_number(setting_key(member).default_text);
}

const PanelControl& control_for(const Panel& panel, std::int16_t Settings::*member)
{
    // Returned by reference, so it has to outlive the call. Its texts are all empty, so after the
    // recorded failure the caller's own checks fail too instead of reading through an invalid
    // iterator.
    static const PanelControl missing{};
    const auto by_key = controls_by_key(panel);
    const auto found = by_key.find(key_name(member));
    if (found != by_key.end())
        return *found->second;
    ADD_FAILURE() << "no control for " << key_name(member);
    return missing;
}

TEST(PanelConfig, RunsTheProgramInTheHostsWindow)
{
    const Panel panel = read_panel();
    EXPECT_EQ(panel.name, "tavscr");
    EXPECT_EQ(panel.label, "タボリン");
    EXPECT_EQ(panel.commands, std::vector<std::string>{"--root"});
}

TEST(PanelConfig, EachSettingKeyHasExactlyOneControlAndNoControlAnother)
{
    const Panel panel = read_panel();
    std::map<std::string, int> controls_per_key;
    for (const PanelControl& control : panel.controls) {
        std::vector<std::string> keys = keys_of(control);
        // Ends the test before keys[0] is read from an empty list.
        ASSERT_FALSE(keys.empty()) << control.kind << " " << control.label << " passes no option";
        // A select's entries all set the same key.
        EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [&](const auto& k) { return k == keys[0]; }))
            << control.kind << " " << control.label;
        // Counts the control once, however many entries it has: a select with three entries, two
        // of which pass an option, yields two keys but adds 1.
        ++controls_per_key[keys[0]];
    }
    // Looking up a key that no control sets inserts it with the count 0, which fails here. After
    // this loop the map holds every known key, so any size beyond that of setting_keys comes from
    // unknown ones. The size check therefore has to come second.
    for (const SettingKey& key : setting_keys)
        EXPECT_EQ(controls_per_key[std::string(key.name)], 1) << key.name;
    EXPECT_EQ(controls_per_key.size(), setting_keys.size()) << "a control names an unknown key";
}

TEST(PanelConfig, NumericRowsHaveTheDialogsRangesAndTheFilesDefaults)
{
    const Panel panel = read_panel();
    for (const NumericRow& row : numeric_rows) {
        const std::string key = key_name(row.setting);
        SCOPED_TRACE(key);
        const PanelControl& control = control_for(panel, row.setting);
        EXPECT_EQ(control.kind, "number");
        EXPECT_EQ(control.arg, option_for(key) + " %");
        EXPECT_EQ(control.low, std::to_string(row.minimum));
        EXPECT_EQ(control.high, std::to_string(row.maximum));
        EXPECT_EQ(control.default_value, std::to_string(file_default(row.setting)));
        EXPECT_TRUE(control.convert == "invert" || control.convert.empty()) << control.convert;
    }
}

// Needs at least one letter or digit, so an empty label fails, and only printable ASCII, so the
// bytes of Japanese UTF-8 text fail. The characters are taken as unsigned because isalnum is
// undefined for negative values.
bool is_plain_english(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); }) &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

// The panel's file holds one language, so its controls speak English; the creatures keep their
// Japanese name in the title and the description.
TEST(PanelConfig, ControlsAreLabelledInEnglishAndTheNameStaysJapanese)
{
    const Panel panel = read_panel();
    std::map<std::string, int> uses;
    for (const PanelControl& control : panel.controls) {
        std::vector<std::string> labels{control.label};
        if (control.kind == "number")
            labels.insert(labels.end(), {control.low_label, control.high_label});
        for (const PanelOption& option : control.options)
            labels.push_back(option.label);
        // Only labels of sliders and boxes must be unique; the entries of a select are not
        // counted.
        if (control.kind != "select")
            ++uses[control.label];
        else
            labels.erase(labels.begin());  // a select shows its entries only
        for (const std::string& label : labels)
            EXPECT_TRUE(is_plain_english(label)) << control.kind << " " << control.arg << ": '" << label << "'";
    }
    for (const auto& [label, count] : uses)
        EXPECT_EQ(count, 1) << "two controls are labelled '" << label << "'";
    EXPECT_EQ(panel.label, "タボリン");
    EXPECT_TRUE(panel.description.contains(QStringLiteral("タボリン (Taborin)")));
    // Removes the name from a copy first, since its katakana lie within the range searched next.
    // That range also covers kana, kanji, Japanese punctuation and the full-width forms.
    const QString without_name = QString(panel.description).remove(QStringLiteral("タボリン"));
    EXPECT_FALSE(without_name.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"))))
        << "the description is English but for the name";
}

// XScreenSaver's panels put slow on the left and fast on the right, whereas the dialog's scroll bar
// runs from the shortest interval, fast, to the longest.
TEST(PanelConfig, TheSpeedSliderRunsFromSlowOnTheLeftToFast)
{
    const Panel panel = read_panel();
    // The labels stay at their ends while the inversion swaps the numbers, so "Slow" on the left
    // stands at the longest interval.
    const PanelControl& control = control_for(panel, &Settings::timer_int);
    EXPECT_EQ(control.convert, "invert");
    EXPECT_EQ(control.low_label, "Slow");
    EXPECT_EQ(control.high_label, "Fast");
}

// The panel shows the year of the description's last line beside the name, as "Written by ...; 1994."
// in XScreenSaver's own panels; a line of its own, since the panel joins the lines of a paragraph.
TEST(PanelConfig, TheDescriptionEndsWithTheAboutBoxsCreditYear)
{
    const Form2 about(Language::japanese);
    const auto* credit = about.findChild<QLabel*>(QStringLiteral("Label5"));
    ASSERT_NE(credit, nullptr);
    // Without a match captured() is empty, and the assertion below stops the test before an empty
    // year gets into the pattern.
    const QString year = QRegularExpression(QStringLiteral("\\b(19|20)\\d\\d\\b")).match(credit->text()).captured();
    ASSERT_FALSE(year.isEmpty()) << credit->text().toStdString();

    // Only an entirely empty line separates paragraphs. Trimming first keeps the line breaks
    // before the closing tag from adding an empty last paragraph.
    const QStringList paragraphs = read_panel().description.trimmed().split(QStringLiteral("\n\n"));
    const QString last = paragraphs.last().trimmed();
    EXPECT_GT(paragraphs.size(), 1);
    // The anchors make the credit the whole last paragraph, and the name may contain neither a
    // line break nor a semicolon.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Written by [^\\n;]+; %1\\.$").arg(year)).match(last).hasMatch())
        << last.toStdString();
}

TEST(PanelConfig, ColourChannelsRunFromZeroTo256FromTheFilesDefaults)
{
    const Panel panel = read_panel();
    for (const ColourGroup* group : {&creature_colour, &background_colour})
        for (const ColourChannel& channel : group->channels) {
            const std::string key = key_name(channel.component);
            SCOPED_TRACE(key);
            const PanelControl& control = control_for(panel, channel.component);
            EXPECT_EQ(control.kind, "number");
            EXPECT_EQ(control.arg, option_for(key) + " %");
            EXPECT_EQ(control.low, "0");
            EXPECT_EQ(control.high, std::to_string(colour_maximum));
            EXPECT_EQ(control.default_value, std::to_string(file_default(channel.component)));
        }
}

// The panel marks its default entry by passing nothing: that entry must be the file's default mode.
TEST(PanelConfig, ColourModesAreTheDialogsOptionButtons)
{
    const Panel panel = read_panel();
    const PanelControl& control = control_for(panel, &Settings::color_flg);
    ASSERT_EQ(control.kind, "select");
    // The loop indexes both lists with the same i, so their sizes must agree first. The entries
    // must also stand in the order of the dialog's buttons.
    ASSERT_EQ(control.options.size(), option_buttons.size());
    for (std::size_t i = 0; i < option_buttons.size(); ++i) {
        const OptionButton& button = option_buttons[i];
        const auto color_flg = static_cast<std::int16_t>(button.mode);
        // If the file's default were 1, the button for mode 1 would expect an empty arg_set and
        // the one for mode 2 "--color-flg 2".
        const std::string expected = color_flg == file_default(&Settings::color_flg)
                                         ? ""
                                         : "--color-flg " + std::to_string(color_flg);
        EXPECT_EQ(control.options[i].arg_set, expected) << button.button;
    }
}

TEST(PanelConfig, IntermediateColoursBoxSetsTheFlagOnlyWhenTicked)
{
    const Panel panel = read_panel();
    const PanelControl& control = control_for(panel, &Settings::back_color_flg);
    ASSERT_EQ(control.kind, "boolean");
    // An unticked box passes nothing, so with a default of 1 the panel would have no way to turn
    // the flag off.
    EXPECT_EQ(file_default(&Settings::back_color_flg), 0) << "an unticked box stands for the default";
    EXPECT_EQ(control.options.at(0).arg_set, "--back-color-flg 1");
}

}  // namespace
}  // namespace tavscr
