// The settings dialog's reactions: the numeric rows, the colour steps and the modes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "form3_fixture.h"

namespace tavscr {
namespace {

using Form3Test = Form3Fixture;

// Both ends of each bar's range are tried. The field must show the value as a plain decimal
// number, and the setting, reached through the row's pointer to member, must hold the same one.
TEST_F(Form3Test, EachScrollBarWritesItsNumberIntoItsFieldAndSetting)
{
    open();
    for (const RowNames& row : row_names) {
        QScrollBar& bar = find<QScrollBar>(row.scroll);
        for (const int value : {bar.maximum(), bar.minimum()}) {
            bar.setValue(value);
            EXPECT_EQ(find<QLineEdit>(row.text).text(), QString::number(value)) << row.scroll;
            EXPECT_EQ(settings.*row.setting, value) << row.scroll;
        }
    }
}

TEST_F(Form3Test, ATypedSpeedReachesTheSaverButNeverTheScrollBar)
{
    open();
    QSignalSpy speed(dialog.get(), &Form3::timer_int_changed);
    QLineEdit& field = find<QLineEdit>("Text2");
    QScrollBar& bar = find<QScrollBar>("HScroll2");

    retype(field, "250");  // every key counts: 2, 25, 250
    EXPECT_EQ(settings.timer_int, 250);
    // Typing flows one way: the setting is now 250 while the thumb stays at 10.
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(speed.count(), 3);

    bar.setValue(10);  // the value it has: no change event, the typed number stays
    EXPECT_EQ(field.text(), "250");

    // The key steps from the thumb's own 10, not from the typed 250, so the field drops to 11.
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(field.text(), "11");
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));  // the right arrow
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(settings.timer_int, 12);
    // Three signals came from the typed keys and one each from 11 and 12. Setting the bar to 10
    // added none.
    EXPECT_EQ(speed.count(), 5);
}

TEST_F(Form3Test, TextThatIsNoWholeNumberKeepsTheLastNumberAndTheFieldGoesOn)
{
    open();
    QLineEdit& field = find<QLineEdit>("Text3");
    // Each text arrives whole through setText, so no valid prefix is seen on the way. 99999 and
    // -40000 are whole numbers but lie outside the sixteen-bit range.
    for (const char* pasted : {"", "-", "+", "abc", "1.5", "12abc", "99999", "-40000", "0x10"}) {
        // Starting every case from 42 keeps the result of one case from hiding a failure in the
        // next.
        retype(field, "42");
        field.setText(QString::fromUtf8(pasted));
        EXPECT_EQ(field.text(), pasted);
        EXPECT_EQ(settings.fission, 42) << pasted;
    }
    // Key by key every edit counts: the number stands until the text stops being one.
    const std::pair<const char*, int> typed[] = {{"1.5", 1}, {"12abc", 12}, {"99999", 9999}, {"-7", -7},
                                                 {" 8 ", 8}, {"+3", 3},     {"-32768", -32768}};
    // "1.5" stores 1 at its first key, and neither "1." nor "1.5" replaces it. "99999" stops at
    // 9999 because the fifth digit passes 32767. For "-7" the lone minus leaves 42 in place until
    // the 7 arrives.
    for (const auto& [keys, number] : typed) {
        retype(field, "42");
        // Emptying the field as a step of its own shows that clearing keeps 42, before the new
        // keys can change it.
        retype(field, "");
        EXPECT_EQ(settings.fission, 42) << keys;
        retype(field, keys);
        EXPECT_EQ(field.text(), keys);
        EXPECT_EQ(settings.fission, number) << keys;
    }
    field.setText(QStringLiteral("２５"));  // full-width digits, as an input method commits them
    EXPECT_EQ(settings.fission, 25);
    // After all these edits the thumb is still where it was when the dialog opened.
    EXPECT_EQ(find<QScrollBar>("HScroll3").value(), 5);
}

TEST_F(Form3Test, Text1LowersCurNOnEveryScreenButNeverRaisesIt)
{
    open();
    // One count lies above the coming limit of 2 and one below it, so a plain assignment to both
    // worlds would fail here.
    worlds[0]->cur_n = 3;
    worlds[1]->cur_n = 1;
    retype(find<QLineEdit>("Text1"), "2");
    EXPECT_EQ(settings.max_n, 2);
    EXPECT_EQ(worlds[0]->cur_n, 2);
    EXPECT_EQ(worlds[1]->cur_n, 1);
    retype(find<QLineEdit>("Text1"), "0");
    EXPECT_EQ(settings.max_n, 0);
    EXPECT_EQ(worlds[0]->cur_n, 0);
    EXPECT_EQ(worlds[1]->cur_n, 0);
    // The limit is a ceiling and not a target: raising it from 0 to 5 leaves both counts at 0.
    retype(find<QLineEdit>("Text1"), "5");
    EXPECT_EQ(settings.max_n, 5);
    EXPECT_EQ(worlds[0]->cur_n, 0);
    EXPECT_EQ(worlds[1]->cur_n, 0);

    // Both counts are put above 4 directly, so that a limit set by the scroll bar has to cut both,
    // as a typed one does.
    worlds[0]->cur_n = 9;
    worlds[1]->cur_n = 7;
    find<QScrollBar>("HScroll1").setValue(4);
    EXPECT_EQ(worlds[0]->cur_n, 4);
    EXPECT_EQ(worlds[1]->cur_n, 4);
}

TEST_F(Form3Test, TheCreatureSwatchShowsTheScrollBarsAndEachBarItsNumber)
{
    open();
    find<QScrollBar>("HScroll5").setValue(256);
    EXPECT_EQ(settings.const_color_r, 256);
    EXPECT_EQ(find<QLabel>("Label18").text(), "256");
    // A component runs to 256 but a QColor channel ends at 255, so 256 is painted as 255 while the
    // label keeps the real number.
    EXPECT_EQ(background_of(find<QLabel>("Label14")), QColor(255, 255, 0));

    settings.const_color_g = 0;  // the swatch follows the thumbs, which still say 256
    find<QScrollBar>("HScroll7").setValue(128);
    EXPECT_EQ(find<QLabel>("Label20").text(), "128");
    EXPECT_EQ(background_of(find<QLabel>("Label14")), QColor(255, 255, 128));
}

TEST_F(Form3Test, OptionButtonsSetTheModeAndSwitchOnlyTheScrollBars)
{
    open();
    find<QScrollBar>("HScroll5").setValue(200);
    // Taken before any click, so that each mode can be compared with the same colour.
    const QColor swatch = background_of(find<QLabel>("Label14"));
    // Option2 comes last and leaves the bars on, so the later setChecked on Option3 is a real
    // change with something to switch off.
    const struct {
        const char* option;
        std::int16_t color_flg;
        bool bars_on;
    } clicks[] = {{"Option1", 0, false}, {"Option3", 2, false}, {"Option2", 1, true}};
    for (const auto& c : clicks) {
        QTest::mouseClick(&find<QRadioButton>(c.option), Qt::LeftButton);
        EXPECT_EQ(settings.color_flg, c.color_flg) << c.option;
        for (const char* bar : {"HScroll5", "HScroll6", "HScroll7"})
            EXPECT_EQ(find<QScrollBar>(bar).isEnabled(), c.bars_on) << c.option << " " << bar;
        EXPECT_EQ(find<QScrollBar>("HScroll5").value(), 200);
        EXPECT_EQ(find<QLabel>("Label18").text(), "200");
        EXPECT_EQ(background_of(find<QLabel>("Label14")), swatch);
    }
    find<QRadioButton>("Option3").setChecked(true);  // selected by code reacts too
    EXPECT_EQ(settings.color_flg, 2);
    QTest::keyClick(&find<QScrollBar>("HScroll5"), Qt::Key_Right);  // switched off takes no input
    EXPECT_EQ(find<QScrollBar>("HScroll5").value(), 200);
}

TEST_F(Form3Test, WithoutIntermediateColoursAComponentSnapsAndItsThumbFollowsOnLeaving)
{
    open_active();
    QScrollBar& red = find<QScrollBar>("HScroll8");
    // The thumb is corrected when the bar loses focus, so it must have the focus first.
    red.setFocus();
    // 127 and 128 are the two sides of the threshold: 127 gives 0 and 128 gives 256.
    red.setValue(127);
    EXPECT_EQ(settings.back_color_r, 0);
    EXPECT_EQ(find<QLabel>("Label21").text(), "0");
    red.setValue(128);
    EXPECT_EQ(settings.back_color_r, 256);
    EXPECT_EQ(find<QLabel>("Label21").text(), "256");
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(255, 0, 0));
    // While the bar has the focus its thumb stays where it was put, although the stored component
    // is already 256.
    EXPECT_EQ(red.value(), 128);

    QTest::keyClick(&red, Qt::Key_Tab);
    EXPECT_TRUE(find<QScrollBar>("HScroll9").hasFocus());
    EXPECT_EQ(red.value(), 256);
    EXPECT_EQ(settings.back_color_r, 256);

    QScrollBar& green = find<QScrollBar>("HScroll9");
    green.setValue(100);
    // Here a click takes the focus away instead of Tab. The thumb at 100 is below 128, so it goes
    // to 0.
    QTest::mouseClick(&find<QLineEdit>("Text1"), Qt::LeftButton);
    EXPECT_EQ(green.value(), 0);
    EXPECT_EQ(settings.back_color_g, 0);
}

TEST_F(Form3Test, Check1SwitchesAllThreeComponentsBetweenTwoLevelsAndTheThumbs)
{
    open();
    QCheckBox& check = find<QCheckBox>("Check1");
    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_EQ(settings.back_color_flg, 1);
    // The three values lie on both sides of 128, so switching the box off must turn 50, 200 and
    // 130 into 0, 256 and 256.
    find<QScrollBar>("HScroll8").setValue(50);
    find<QScrollBar>("HScroll9").setValue(200);
    find<QScrollBar>("HScroll10").setValue(130);
    EXPECT_EQ(find<QLabel>("Label21").text(), "50");

    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_EQ(settings.back_color_flg, 0);
    EXPECT_EQ((std::array{settings.back_color_r, settings.back_color_g, settings.back_color_b}),
              (std::array<std::int16_t, 3>{0, 256, 256}));
    EXPECT_EQ(find<QLabel>("Label21").text() + find<QLabel>("Label22").text() + find<QLabel>("Label23").text(),
              "0256256");
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(0, 255, 255));
    // The thumb keeps 50 although the setting is 0. The next click depends on this, because it
    // reads the components back from the thumbs.
    EXPECT_EQ(find<QScrollBar>("HScroll8").value(), 50);

    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_EQ((std::array{settings.back_color_r, settings.back_color_g, settings.back_color_b}),
              (std::array<std::int16_t, 3>{50, 200, 130}));
    EXPECT_EQ(background_of(find<QLabel>("Label27")), QColor(50, 200, 130));
}


}  // namespace
}  // namespace tavscr
