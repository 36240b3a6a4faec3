// The settings dialog's window and controls: where they stand, what they say, the tab order.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "form3_fixture.h"
#include "frontend/qt/twips_scale.h"

namespace tavscr {
namespace {

using Form3LayoutTest = Form3Fixture;

TEST(TwipsScaleTest, MapsTwipsThroughTheLogicalResolution)
{
    // A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 15 twips: 765 / 15 = 51,
    // 1515 / 15 = 101, 7905 / 15 = 527 and 5340 / 15 = 356.
    EXPECT_EQ(TwipsScale(96, 96).rect(765, 1515, 7905, 5340), QRect(51, 101, 527, 356));
    // Across and down each have their own resolution: one inch, 1440 twips, becomes 120 pixels
    // wide and 144 high.
    EXPECT_EQ(TwipsScale(120, 144).size(1440, 1440), QSize(120, 144));
    EXPECT_EQ(TwipsScale(0, -1).size(15, 15), QSize(1, 1));  // no resolution reported: 96
    EXPECT_EQ(TwipsScale(96, 96).twips_per_pixel(), 15);
    // Zero falls back to 96 here as well, giving 1440 / 96 = 15 instead of a division by zero.
    EXPECT_EQ(TwipsScale(0, 0).twips_per_pixel(), 15);
}

TEST_F(Form3LayoutTest, TheClientAreaHasItsSizeBelowTheMenuBarAndTheWindowIsFixed)
{
    open();
    const TwipsScale scale;
    // The client area has no name to search by, so it is reached as the parent of a control that
    // stands directly on it.
    const QWidget* client = find<QPushButton>("Command1").parentWidget();
    const QMenuBar* menu = dialog->findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(client->size(), scale.size(7905, 5340));
    // QRect::bottom() is the last row inside the menu bar, so the client area begins one row
    // further down.
    EXPECT_EQ(client->y(), menu->geometry().bottom() + 1);
    // The menu bar adds to the dialog's height only; the width is the client area's.
    EXPECT_EQ(dialog->size(), client->size() + QSize(0, client->y()));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // The client area's corner is what has to land on the given screen position, so the menu bar
    // and the title bar lie above it.
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), scale.on_screen(765, 1515));
    EXPECT_EQ(dialog->windowTitle(), "タボリンの動作環境");
    EXPECT_EQ(dialog->objectName(), "Form3");
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(Form3LayoutTest, TheMenuBarHoldsThreePlainCommands)
{
    open();
    const QMenuBar* menu = dialog->findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<QString, QString>> commands;
    // The actions come in the order of the menu bar, so the comparison below also fixes the order
    // of the commands.
    for (const QAction* action : menu->actions()) {
        // An action without a menu runs at once when chosen; none of the entries opens a
        // drop-down.
        EXPECT_EQ(action->menu(), nullptr);
        commands.emplace_back(action->objectName(), action->text());
    }
    EXPECT_EQ(commands, (std::vector<std::pair<QString, QString>>{
                            {"help", "ヘルプ(&H)"}, {"about", "タボリンについて(&A)"}, {"close", "閉じる(&C)"}}));
}

TEST_F(Form3LayoutTest, ControlsStandWhereTheyAreLaidOutInTwips)
{
    open();
    const TwipsScale scale;
    // At 96 pixels to the inch, for example, Label1's 600, 240, 2055, 375 become 40, 16, 137, 25
    // pixels.
    const struct {
        const char* name;
        int left, top, width, height;  // twips; inside Frame1 from the frame's corner
    } places[] = {
        {"Label1", 600, 240, 2055, 375},    {"HScroll1", 2760, 240, 2895, 255}, {"Text1", 6000, 240, 495, 285},
        {"Label2", 2880, 0, 495, 255},      {"Label3", 5280, 0, 615, 255},      {"Label9", 2760, 1200, 855, 255},
        {"Text5", 6000, 2640, 495, 285},    {"Label25", 5280, 2400, 615, 255},  {"Label15", 240, 3360, 1335, 375},
        {"Option3", 240, 4080, 255, 255},   {"Label17", 480, 3840, 1215, 255},  {"Label30", 480, 4080, 1095, 255},
        {"Label20", 1680, 3960, 375, 255},  {"HScroll6", 2040, 3720, 1215, 255}, {"Label14", 3360, 3480, 495, 735},
        {"Frame1", 3960, 3120, 3735, 1335}, {"Label26", 120, 240, 1215, 375},   {"Check1", 120, 600, 255, 255},
        {"Label24", 480, 600, 975, 255},    {"Label23", 1440, 840, 375, 255},   {"HScroll10", 1800, 840, 1215, 255},
        {"Label27", 3120, 360, 495, 735},   {"Command1", 5400, 4560, 2295, 615},
    };
    for (const auto& p : places)
        EXPECT_EQ(find<QWidget>(p.name).geometry(), scale.rect(p.left, p.top, p.width, p.height)) << p.name;
    // geometry() is relative to the parent, so the frame-based numbers in the table hold only
    // while these controls are children of Frame1.
    for (const char* inside : {"Label26", "Check1", "Label24", "Label21", "HScroll8", "Label27"})
        EXPECT_EQ(find<QWidget>(inside).parentWidget(), &find<QFrame>("Frame1")) << inside;
}

TEST_F(Form3LayoutTest, CaptionsReadAsLaidOut)
{
    open();
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "タボリンの最大数"}, {"Label2", "1"},       {"Label3", "30"},
        {"Label4", "タボリンの活動速度"}, {"Label5", "速い"},   {"Label6", "遅い"},
        {"Label8", "タボリンの繁殖力"}, {"Label9", "低い"},     {"Label10", "高い"},
        {"Label11", "タボリンの長さ"},  {"Label12", "短い"},    {"Label13", "長い"},
        {"Label29", "タボリンの大きさ"}, {"Label28", "小さい"}, {"Label25", "大きい"},
        {"Label15", "タボリンの色"},    {"Label16", "ランダム"}, {"Label17", "ユ－ザ指定 "},
        {"Label30", "個体差"},          {"Label26", "背景の色"}, {"Label24", "中間色"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(find<QLabel>(name).text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(find<QPushButton>("Command1").text(), "動作環境の設定");
    // Being the default button is what lets Enter in a number field confirm the dialog.
    EXPECT_TRUE(find<QPushButton>("Command1").isDefault());
    EXPECT_TRUE(find<QPushButton>("Command1").font().bold());
    // The buttons carry no text of their own; labels standing beside them do, such as Label30 for
    // Option3 and Label24 for Check1.
    for (const char* captionless : {"Option1", "Option2", "Option3", "Check1"})
        EXPECT_TRUE(find<QAbstractButton>(captionless).text().isEmpty()) << captionless;
}

TEST_F(Form3LayoutTest, ScrollBarsHaveTheirRangesStepByOneAndTakeTheFocus)
{
    open();
    // The number rows start at 1 and the colour bars at 0. The colour bars end at 256, not 255,
    // and that top value is also what gets saved.
    const struct {
        const char* name;
        int minimum, maximum;
    } bars[] = {{"HScroll1", 1, 30},  {"HScroll2", 1, 200},  {"HScroll3", 1, 100}, {"HScroll4", 1, 100},
                {"HScroll11", 1, 100}, {"HScroll5", 0, 256}, {"HScroll6", 0, 256}, {"HScroll7", 0, 256},
                {"HScroll8", 0, 256},  {"HScroll9", 0, 256}, {"HScroll10", 0, 256}};
    for (const auto& b : bars) {
        const QScrollBar& bar = find<QScrollBar>(b.name);
        EXPECT_EQ(bar.orientation(), Qt::Horizontal) << b.name;
        EXPECT_EQ(std::pair(bar.minimum(), bar.maximum()), std::pair(b.minimum, b.maximum)) << b.name;
        // Qt's default page step is 10; with 1, a click beside the handle moves the value as
        // little as an arrow does.
        EXPECT_EQ(std::pair(bar.singleStep(), bar.pageStep()), std::pair(1, 1)) << b.name;
        // Scroll bars take no focus by default in Qt. The tab order and the arrow keys tested
        // further down rely on this policy.
        EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus) << b.name;
    }
}

TEST_F(Form3LayoutTest, TheWindowColourIsLightCyanWhileFieldsAndBarsKeepThePlatformsColours)
{
    open();
    const QWidget& client = *find<QPushButton>("Command1").parentWidget();
    EXPECT_TRUE(client.autoFillBackground());
    EXPECT_EQ(background_of(client), QColor(128, 255, 255));
    // These controls paint no background, so the client area's colour shows through them.
    for (const char* transparent : {"Label1", "Label16", "Option1", "Check1", "Frame1", "Label24"})
        EXPECT_FALSE(find<QWidget>(transparent).autoFillBackground()) << transparent;
    const std::pair<const char*, QColor> bars[] = {{"Label18", Qt::red},  {"Label19", Qt::green},
                                                   {"Label20", Qt::blue}, {"Label21", Qt::red},
                                                   {"Label22", Qt::green}, {"Label23", Qt::blue}};
    // A swatch needs both the colour in its palette and the filling switched on; with the palette
    // alone nothing would be painted.
    for (const auto& [name, colour] : bars) {
        EXPECT_TRUE(find<QLabel>(name).autoFillBackground()) << name;
        EXPECT_EQ(background_of(find<QLabel>(name)), colour) << name;
    }
    for (const char* bordered : {"Label14", "Label27", "Frame1"})
        EXPECT_EQ(find<QFrame>(bordered).frameShape(), QFrame::Box) << bordered;
    // Child widgets inherit palette changes from their parent, so the window's light cyan could
    // spread into fields, bars and the button. Comparing three roles with the application's
    // palette shows that it does not.
    const QPalette platform = QApplication::palette();
    for (const char* name : {"Text1", "Text5", "HScroll1", "HScroll7", "HScroll10", "Command1"}) {
        const QPalette own = find<QWidget>(name).palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_EQ(own.color(role), platform.color(role)) << name << " " << role;
    }
}

// Pixels of the dialog as drawn, with the positions of its controls in the dialog's own pixels.
class Form3Picture {
public:
    // The picture is taken once, here, so later changes to the dialog do not appear in it. The
    // dialog is kept by reference and must outlive this object.
    explicit Form3Picture(Form3& dialog) : dialog(dialog), image(dialog.grab().toImage()) {}

    // mapTo climbs through the parents, so a control inside Frame1 also gets its position in the
    // dialog and not in the frame.
    QRect place(const QWidget& control) const { return {control.mapTo(&dialog, QPoint(0, 0)), control.size()}; }

    // The colour that most of the area shows: the background under a label's text.
    QColor most_common(const QRect& area) const
    {
        // Counts the pixels of each colour. The area must lie within the image and hold at least
        // one pixel, since the largest entry is read without a check for an empty map.
        std::map<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y)];
        // Entries are compared by count, not by colour. On a tie the lowest colour value wins,
        // because the map is sorted by it and the first maximum is returned.
        return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->first);
    }

    // The pixels of the area that differ from colour.
    int differing(const QRect& area, const QColor& colour) const
    {
        int count = 0;
        // QRect's bottom and right are the last pixels inside, so both loops include them.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y) != colour;
        return count;
    }

private:
    Form3& dialog;
    QImage image;
};

TEST_F(Form3LayoutTest, Frame1IsTheWindowColourInsideAndOnlyItsBorderDiffers)
{
    open();
    // The areas below are given in twips from the frame's corner, as in the table of places.
    const TwipsScale scale;
    const QColor window_colour(128, 255, 255);
    Form3Picture picture(*dialog);
    const QRect frame = picture.place(find<QWidget>("Frame1"));
    // Below the check box and the swatch nothing but the frame's own inside shows.
    for (const QRect& empty : {scale.rect(120, 900, 1200, 300), scale.rect(1800, 1150, 1800, 120)}) {
        // Moved by the frame's corner, the area is in the picture's coordinates. On a failure the
        // message names the colour found there most.
        const QRect area = empty.translated(frame.topLeft());
        EXPECT_EQ(picture.differing(area, window_colour), 0) << picture.most_common(area).name().toStdString();
    }
    // A label's letters differ from the background, so the check takes its most frequent colour
    // instead of asking for no difference at all.
    for (const char* label : {"Label26", "Label24"})
        EXPECT_EQ(picture.most_common(picture.place(find<QWidget>(label))), window_colour) << label;
    EXPECT_EQ(picture.most_common(picture.place(find<QWidget>("Label15"))), window_colour);  // outside, for contrast
    // The border line runs round all four sides.
    const QPoint middle = frame.center();
    // Each strip is two pixels deep from the edge inwards and one pixel wide, at the middle of a
    // side. At least one of the two must be border, so a line one pixel thick passes in either row
    // or column.
    for (const QRect& side : {QRect(frame.left(), middle.y(), 2, 1), QRect(frame.right() - 1, middle.y(), 2, 1),
                              QRect(middle.x(), frame.top(), 1, 2), QRect(middle.x(), frame.bottom() - 1, 1, 2)})
        EXPECT_GT(picture.differing(side, window_colour), 0) << side.x() << "," << side.y();
}

QStringList tab_walk(int steps)
{
    // The walk begins with the widget that has the focus now, so the list has one name more than
    // there are steps. Some widget must have the focus, which open_active provides for.
    QStringList names{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < steps; ++i) {
        // The key goes to whatever has the focus at that moment, so each Tab continues from where
        // the last one arrived.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

TEST_F(Form3LayoutTest, TabWalksTheOrderAndStopsOnlyAtTheSelectedOptionButton)
{
    // The walk starts at Command1, which has the focus when the dialog opens.
    const QStringList start{"Command1", "HScroll1", "Text1", "HScroll2", "Text2", "HScroll3", "Text3", "HScroll4", "Text4"};
    const QStringList creature{"HScroll5", "HScroll6", "HScroll7"};  // switched off, they are skipped
    const QStringList background{"HScroll8", "HScroll9", "HScroll10", "Check1", "Text5", "HScroll11"};
    // The setting decides which option button is checked, and Tab stops at that one alone: 0 is
    // Option1, 1 is Option2, 2 is Option3. Option3 comes after the background controls, and only 1
    // brings in the three colour bars. Each list ends at Command1 again, so the whole circle is
    // walked.
    const struct {
        std::int16_t color_flg;
        QStringList expected;
    } cases[] = {
        {1, start + QStringList{"Option2"} + creature + background + QStringList{"Command1"}},
        {2, start + background + QStringList{"Option3", "Command1"}},
        {0, start + QStringList{"Option1"} + background + QStringList{"Command1"}},
    };
    for (const auto& c : cases) {
        // Set before the dialog opens, since the selection is taken from the settings then.
        settings.color_flg = c.color_flg;
        open_active();
        // One step fewer than there are names, as the first name needs no Tab: for color_flg 0 the
        // list has 9 + 1 + 6 + 1 = 17 names, so 16 steps.
        EXPECT_EQ(tab_walk(static_cast<int>(c.expected.size()) - 1), c.expected) << c.color_flg;
    }
}

TEST_F(Form3LayoutTest, ArrowKeysMoveTheFocusedScrollBarAndTheSelection)
{
    open_active();
    // One Tab from Command1 reaches the first scroll bar; the assertion makes sure that the arrow
    // key goes there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &find<QScrollBar>("HScroll1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The bar moves by a single step, from 10 to 11, and the field beside it follows.
    EXPECT_EQ(find<QLineEdit>("Text1").text(), "11");

    find<QRadioButton>("Option2").setFocus();
    // An arrow key within a group of option buttons moves the focus and also checks the button it
    // reaches, here from Option2 to Option3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(find<QRadioButton>("Option3").isChecked());
    // The choice reaches the settings at once, without the dialog being confirmed.
    EXPECT_EQ(settings.color_flg, 2);
}

}  // namespace
}  // namespace tavscr
