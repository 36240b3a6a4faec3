// The settings dialog's commands: the save, the other ways to close, the About box, help.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <vector>

#include "core/profile/private_profile.h"
#include "form3_fixture.h"
#include "frontend/qt/dialogs/form2.h"
#include "frontend/qt/file_path.h"
#include "modal_watch.h"

namespace tavscr {
namespace {

using Form3Test = Form3Fixture;

TEST_F(Form3Test, ConfirmingWritesAllThirteenKeysAndCloses)
{
    // Most numbers are padded with zeros to three digits, as 10 is to "010". Three is a minimum
    // width, which 1234 shows by staying whole, and the two flags are written without padding.
    // Apart from color_flg and n_leng, set in the loop below, the values are those the fixture's
    // session starts with.
    const std::pair<const char*, const char*> written[] = {
        {"timer_int", "010"}, {"max_n", "010"},       {"fission", "005"},       {"n_leng", "1234"},
        {"n_size", "030"},    {"color_flg", "7"},     {"back_color_flg", "0"},  {"const_color_r", "000"},
        {"const_color_g", "256"}, {"const_color_b", "000"}, {"back_color_r", "000"}, {"back_color_g", "000"},
        {"back_color_b", "000"},
    };
    // Each way finds its widgets when it is called, not when the table is built, because every
    // round opens a new dialog. Alt+C is the menu's close command, so that command saves just as
    // the button does.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Command1", [this] { QTest::mouseClick(&find<QPushButton>("Command1"), Qt::LeftButton); }},
        {"Alt+C", [this] { QTest::keyClick(dialog.get(), Qt::Key_C, Qt::AltModifier); }},
        {"Alt, then C",
         [this] {
             // The keys go to the native window instead of a widget, so they take the path of real
             // keyboard input: Alt alone moves to the menu bar, then C picks the entry.
             QTest::keyClick(dialog->windowHandle(), Qt::Key_Alt);
             QTest::keyClick(dialog->windowHandle(), Qt::Key_C);
         }},
        {"Enter", [this] { QTest::keyClick(&find<QLineEdit>("Text3"), Qt::Key_Return); }},
    };
    for (const auto& [way, confirm] : ways) {
        // The file of the round before is removed, so the keys read below can only come from this
        // way of confirming.
        std::filesystem::remove(ini_path);
        // The option buttons stand for 0, 1 and 2, so 7 matches none of them. It has to reach the
        // file unchanged as long as no option is chosen.
        settings.color_flg = 7;
        open_active();
        // 1234 lies far above the scroll bar's maximum of 100, yet the typed number is what gets
        // saved.
        retype(find<QLineEdit>("Text4"), "1234");
        confirm();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); })) << way;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << way;
        // A key that was not written reads back as "missing", which matches none of the expected
        // texts.
        for (const auto& [key, text] : written)
            EXPECT_EQ(get_private_profile_string("Control", key, "missing", 16, ini_path), text) << way << " " << key;
    }
}

TEST_F(Form3Test, ClosingAnyOtherWayWritesNothingButKeepsTheChanges)
{
    open_active();
    retype(find<QLineEdit>("Text2"), "77");
    // A plain QDialog closes on Escape; this one has to stay open.
    QTest::keyClick(&find<QLineEdit>("Text2"), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();  // the close box
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(std::filesystem::exists(ini_path));
    // Edits go straight into the session's settings as they are typed, so closing without a save
    // spares the file but does not undo the 77.
    EXPECT_EQ(settings.timer_int, 77);
}

TEST_F(Form3Test, AFailedSaveNamesTheFileAndTheReasonThenClosesAllTheSame)
{
    const std::filesystem::path folder_path = folder.path().toStdU16String();
    // A plain file stands where the ini file's folder should be, so the folder can be neither used
    // nor made.
    std::ofstream(folder_path / "plain_file") << "not a folder";
    std::ofstream(folder_path / "\xff\xfe not UTF-8") << "not a folder";  // a name any byte may spell
    std::vector<std::filesystem::path> unwritable{folder_path / "plain_file" / "tavscr.ini",
                                                  folder_path / "\xff\xfe not UTF-8" / "tavscr.ini"};
    if (geteuid() != 0) {  // permissions do not stop root
        std::filesystem::create_directory(folder_path / "read_only");
        // Reading and entering are allowed but writing is not, so the folder is found and creating
        // the file in it fails.
        std::filesystem::permissions(folder_path / "read_only", std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_exec);
        unwritable.push_back(folder_path / "read_only" / "tavscr.ini");
    }
    for (const auto& path : unwritable) {
        // Each path gets a dialog of its own, since the path is handed over when the dialog is
        // built.
        ini_path = path;
        open_active();
        retype(find<QLineEdit>("Text2"), "33");
        QString message;
        // The message starts empty in every round, so a box that does not appear fails the checks
        // below instead of passing on the text of the last one.
        on_next_modal([&message](QWidget& box) {
            if (auto* message_box = qobject_cast<QMessageBox*>(&box))
                message = message_box->text();
        });
        QTest::mouseClick(&find<QPushButton>("Command1"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
        // The path is compared in the form to_qstring gives it, which matters for the folder name
        // that is not valid UTF-8.
        EXPECT_TRUE(message.contains(to_qstring(path))) << message.toStdString();
        // The label must be followed by a reason; a label with the line ending right after it
        // counts as a failure.
        EXPECT_TRUE(message.contains(QStringLiteral("理由: ")) && !message.contains(QStringLiteral("理由: \n")))
            << message.toStdString();
        // The dialog's own words, never the system's English.
        const QString reason = message.section(QStringLiteral("理由: "), 1).section(u'\n', 0, 0);
        // Only the rest of the reason's line is searched, because the path elsewhere in the
        // message has Latin letters of its own.
        EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << message.toStdString();
        // For a path that runs through a plain file, exists() answers false and does not throw, so
        // the check holds for all the cases.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(settings.timer_int, 33);
    }
}

TEST_F(Form3Test, TheAboutBoxOpensAnyNumberOfTimesAndChangesNothing)
{
    open_active();
    retype(find<QLineEdit>("Text3"), "64");
    // Taken after the typing, so the comparison at the end covers only what the About box might
    // change.
    const Settings before = settings;
    for (int time = 0; time < 3; ++time) {
        bool shown = false;
        on_next_modal([&shown, this](QWidget& box) {
            // The box must be the dialog's own child as well as the right form. If it is not,
            // shown stays false and the wait below fails.
            shown = box.objectName() == "Form2" && box.parentWidget() == dialog.get();
            QTest::mouseClick(box.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; })) << time;
        // Waits until the box is destroyed and not merely hidden, so that boxes do not pile up on
        // the dialog from one round to the next.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->findChildren<Form2*>().isEmpty(); })) << time;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << time;  // the keyboard is back
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_EQ(settings, before);
    EXPECT_EQ(find<QLineEdit>("Text3").text(), "64");
}

TEST_F(Form3Test, HelpOpensAModelessWindowOnTheHelpFile)
{
    // The help file is written before the dialog opens, with a heading and a line of text that can
    // be recognised in the window.
    std::ofstream(std::filesystem::path(help_path.toStdU16String())) << "# 目次\n\nタボリンの説明\n";
    open_active();
    QTest::keyClick(dialog.get(), Qt::Key_H, Qt::AltModifier);
    QTextBrowser* window = nullptr;
    // The pointer is set inside the polled condition, so once the wait succeeds it is known to be
    // a visible window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        window = dialog->findChild<QTextBrowser*>("help_window");
        return window && window->isVisible();
    }));
    // The viewer is a child of the dialog and yet a window of its own, and the dialog stays open
    // beside it.
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("タボリンの説明")));
    EXPECT_TRUE(dialog->isVisible());

    // A second request must reuse the window: after the events have run there is still one viewer
    // under the dialog, not two.
    dialog->findChild<QAction*>("help")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->findChildren<QTextBrowser*>("help_window").size(), 1);
}


}  // namespace
}  // namespace tavscr
