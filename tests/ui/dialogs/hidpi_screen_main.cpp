// Test entry for widget tests on one 1280x1024 screen at 192 dpi, where Qt scales by 2: offscreen,
// with that screen described to the platform before any widget.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVSCR_HIDPI_SCREEN);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
