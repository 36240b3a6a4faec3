// The dialog for a reader of English: its captions within their controls at the real font, its About
// box, help file and messages in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <fstream>

#include "core/dialog/catalogue.h"
#include "core/dialog/form2_layout.h"
#include "form3_fixture.h"
#include "frontend/qt/dialogs/form2.h"
#include "frontend/qt/dialogs/layout_widgets.h"
#include "modal_watch.h"

namespace tavscr {
namespace {

// What a caption needs beyond its control's rectangle, in pixels; empty when it fits.
QString overflow(const QWidget& widget, const LayoutControl& control)
{
    // Measuring uses the widget's own font, so a bold or enlarged caption is judged at the size it
    // is drawn in.
    const QFontMetrics metrics(widget.font());
    const QString caption = from_utf8(control.caption);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // A button's rectangle also holds its margin and a frame on both sides. Both widths come
        // from the current style, so the result follows the style in use.
        const int margins = widget.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                            2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const int needed = metrics.horizontalAdvance(caption) + margins;
        if (needed <= widget.width())
            return {};
        return QStringLiteral("%1 px wide in %2").arg(needed).arg(widget.width());
    }
    // Anything but a push button must be a QLabel here, or the cast gives null;
    // expect_captions_fit asserts that before it calls. The contents rectangle leaves out the
    // label's frame.
    const QRect room = qobject_cast<const QLabel*>(&widget)->contentsRect();
    const int flags = control.wraps ? Qt::TextWordWrap : Qt::TextSingleLine;
    // The width is the label's own while the height of 10000 is practically unlimited, so wrapped
    // text runs down as far as it needs and reports its true height.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, caption);
    // A wrapped caption is judged by the height of all its lines, a single line by the font's
    // height, whichever letters it happens to have.
    if (needed.width() <= room.width() && (control.wraps ? needed.height() : metrics.height()) <= room.height())
        return {};
    return QStringLiteral("%1x%2 px in %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

void expect_captions_fit(const QWidget& window, std::span<const LayoutControl> controls)
{
    int measured = 0;
    for (const LayoutControl& control : controls) {
        // A text field shows a value that changes, so its text is not compared; a control without
        // a caption has nothing to measure.
        if (control.caption.empty() || control.kind == ControlKind::text_field)
            continue;
        const auto* widget = window.findChild<QWidget*>(from_utf8(control.name));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(widget, nullptr) << control.name;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QPushButton*>(widget);
        ASSERT_TRUE(label || button) << control.name;
        // The text is compared as well as measured, since a widget showing some other text would
        // make the fit meaningless.
        EXPECT_EQ(label ? label->text() : button->text(), from_utf8(control.caption)) << control.name;
        EXPECT_EQ(overflow(*widget, control), QString()) << control.name << " \"" << control.caption << "\"";
        ++measured;
    }
    // Without this an empty table, or one whose controls were all skipped, would pass unnoticed.
    EXPECT_GT(measured, 0);
}

using EnglishForm3Test = Form3Fixture;

TEST_F(EnglishForm3Test, EveryCaptionIsEnglishAndFitsItsControl)
{
    // The language goes into the dialog's context when it is built, so it has to be set before
    // open().
    language = Language::english;
    Form3& form3 = open();
    EXPECT_EQ(form3.windowTitle(), "Taborin Settings");
    QStringList menu;
    // The search returns actions of any descendant, including ones without text, which are left
    // out before the list is compared in order.
    for (const QAction* action : form3.findChildren<QAction*>())
        if (!action->text().isEmpty())
            menu << action->text();
    EXPECT_EQ(menu, QStringList({"&Help", "&About", "&Close"}));
    expect_captions_fit(form3, form3_controls(Language::english));
}

TEST_F(EnglishForm3Test, ItsAboutBoxHelpAndRefusedSaveSpeakEnglish)
{
    language = Language::english;
    const std::filesystem::path folder_path = folder.path().toStdU16String();
    // Both help files exist with different texts, so the window's content tells which was opened.
    // The dialog is given the path of tavscr.hlp and has to find tavscr-en.hlp beside it.
    std::ofstream(folder_path / "tavscr.hlp") << "# 目次\n";
    std::ofstream(folder_path / "tavscr-en.hlp") << "# Contents\n\nAbout the creatures\n";
    std::ofstream(folder_path / "plain_file") << "not a folder";
    // The ini file's parent is a plain file, so the folder can neither exist nor be made and the
    // save is bound to fail.
    ini_path = folder_path / "plain_file" / "tavscr.ini";
    open_active();

    QString about;
    // Registered before the key press, because the box is modal and has to be answered while it is
    // up.
    on_next_modal([&about](QWidget& box) {
        about = box.windowTitle();
        QTest::mouseClick(box.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&about] { return !about.isEmpty(); }));
    EXPECT_EQ(about, "About Taborin");
    // The box must be gone and the dialog active again before the next shortcut is sent, or the
    // key could miss the dialog.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->findChildren<Form2*>().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));

    QTest::keyClick(dialog.get(), Qt::Key_H, Qt::AltModifier);
    QTextBrowser* help_window = nullptr;
    // The window is looked up afresh on each poll, since it may not exist yet when the wait
    // begins.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        help_window = dialog->findChild<QTextBrowser*>("help_window");
        return help_window && help_window->isVisible();
    }));
    EXPECT_EQ(help_window->windowTitle(), "Taborin Help");
    EXPECT_TRUE(help_window->toPlainText().contains("About the creatures")) << help_window->toPlainText().toStdString();

    QString message;
    on_next_modal([&message](QWidget& box) {
        // Title and text are joined by a bar so that one string can be checked for both; a box of
        // another kind leaves the message empty and fails the checks below.
        if (auto* message_box = qobject_cast<QMessageBox*>(&box))
            message = message_box->windowTitle() + '|' + message_box->text();
    });
    QTest::mouseClick(&find<QPushButton>("Command1"), Qt::LeftButton);
    // The dialog closes even though nothing was saved.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
    EXPECT_TRUE(message.startsWith("Taborin Settings|The settings could not be saved.")) << message.toStdString();
    EXPECT_TRUE(message.contains("Reason: A file has the name of the folder to save in")) << message.toStdString();
}

TEST(EnglishForm2Test, EveryCaptionIsEnglishAndFitsItsControl)
{
    // The box is measured without being shown; its widgets have their geometry from construction.
    const Form2 box(Language::english);
    EXPECT_EQ(box.windowTitle(), "About Taborin");
    expect_captions_fit(box, form2_controls(Language::english));
}

}  // namespace
}  // namespace tavscr
