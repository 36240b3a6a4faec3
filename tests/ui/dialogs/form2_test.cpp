// The About box: its window, its texts and the one button that closes it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frontend/qt/dialogs/form2.h"
#include "frontend/qt/twips_scale.h"
#include "qt_print.h"

namespace tavscr {
namespace {

template <typename Widget>
Widget& part(const Form2& box, const char* name)
{
    // A missing control throws with its name, which the test framework reports as a failure,
    // instead of handing a null reference to the checks.
    auto* widget = box.findChild<Widget*>(QString::fromUtf8(name));
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}

TEST(Form2Test, IsAFixedWindowPlacedByItsClientArea)
{
    const Form2 box(Language::japanese);
    const TwipsScale scale;
    EXPECT_EQ(box.objectName(), "Form2");
    EXPECT_EQ(box.windowTitle(), "ヴァージョン情報");
    EXPECT_EQ(box.size(), scale.size(4155, 2805));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    // geometry() leaves out the window manager's frame, so the position checked is that of the
    // client area and not of the title bar.
    EXPECT_EQ(box.geometry().topLeft(), scale.on_screen(1530, 2700));
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(Form2Test, ShowsTheNameTheVersionAndACredit)
{
    const Form2 box(Language::japanese);
    const TwipsScale scale;
    const QLabel& title = part<QLabel>(box, "Label1");
    EXPECT_EQ(title.text(), "タボリンスクリーンセーバー");
    EXPECT_TRUE(title.alignment() & Qt::AlignHCenter);
    const QFontMetricsF metrics(title.font());  // fixed pitch: i as wide as W
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(part<QLabel>(box, "Label2").text(), "Version 1.30  at 94.09.22");
    EXPECT_EQ(part<QLabel>(box, "Label2").geometry(), scale.rect(840, 600, 2415, 375));
    EXPECT_TRUE(part<QLabel>(box, "Label4").wordWrap());
    EXPECT_FALSE(part<QLabel>(box, "Label4").text().isEmpty());
    EXPECT_TRUE(part<QLabel>(box, "Label5").text().contains("1994"));
    const QFrame& rule = part<QFrame>(box, "Line1");
    EXPECT_EQ(rule.frameShape(), QFrame::HLine);
    // QRect::right() is the last pixel inside, hence the 1 added to get the far edge. The rule is
    // checked by its two ends, 120 and 3960 twips, and by its top, but not by its height.
    EXPECT_EQ(std::pair(rule.geometry().left(), rule.geometry().right() + 1), std::pair(scale.x(120), scale.x(3960)));
    EXPECT_EQ(rule.y(), scale.y(1800));
}

TEST(Form2Test, OkIsTheOnlyControlThatTakesTheFocusAndClosesTheBox)
{
    Form2 box(Language::japanese);
    box.show();
    box.activateWindow();
    // Focus is only given to widgets of the active window, so the checks below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QPushButton& ok = part<QPushButton>(box, "Command1");
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(QApplication::focusWidget(), &ok);
    // The search goes through all descendants, not just direct children, so a label or frame that
    // accepted focus would be found at any depth.
    for (const QWidget* child : box.findChildren<QWidget*>()) {
        if (child != &ok) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
    // With no other widget in the focus chain, Tab comes round to the button itself.
    QTest::keyClick(&ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &ok);

    // Return goes to the focused button and has to press it: the box is hidden and reports
    // Accepted, not Rejected.
    QTest::keyClick(&ok, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tavscr
