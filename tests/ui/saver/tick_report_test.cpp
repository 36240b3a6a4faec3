// The tick count on request: SIGUSR1 writes it to the file named by TAVSCR_TICK_FILE.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "ui/saver/tick_report.h"

namespace tavscr {
namespace {

// Raises real signals at a TickReport and reads the file it writes. The variable is set before the
// report is built, and the file is awaited in the event loop because it may appear after raise()
// returns. The inner scope destroys the report before the variable is cleared.
TEST(TickReport, WritesTheCountOnEachSignal)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ticks"));
    qputenv("TAVSCR_TICK_FILE", path.toUtf8());
    std::uint64_t ticks = 1234;
    {
        const TickReport report([&ticks] { return ticks; });
        for (std::uint64_t expected : {1234u, 98765u}) {
            ticks = expected;
            // Without this the file from the previous round would end the wait at once.
            QFile::remove(path);
            std::raise(SIGUSR1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 2000));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray::number(static_cast<qulonglong>(expected)) + '\n');
        }
    }
    qunsetenv("TAVSCR_TICK_FILE");
}

TEST(TickReport, WithoutTheVariableTheSignalIsLeftAlone)
{
    qunsetenv("TAVSCR_TICK_FILE");
    const TickReport report([] { return std::uint64_t{1}; });
    struct sigaction current {};
    // A null new action makes this a pure query.
    sigaction(SIGUSR1, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace tavscr
