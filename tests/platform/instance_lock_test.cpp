// One running copy per user: a live holder blocks, a dead one does not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/instance_lock.h"

namespace tavscr {
namespace {

// Checks that a lock held by a live InstanceLock makes a later one on the same path report another
// copy, and that a holder that has ended does not. The constructor takes the lock, so the outcome
// depends on which objects are still in scope when the next is built. The paths form a list of
// places tried in order, and the last tests start it with one that cannot work.
TEST(InstanceLock, ASecondCopyFindsTheFirstRunning)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const InstanceLock first(QStringList{path});
    ASSERT_FALSE(first.another_copy_running());
    // The second lock is taken in the same process, so the first must block its own process too.
    // It has a name so that it lives until this check.
    EXPECT_TRUE(InstanceLock(QStringList{path}).another_copy_running());
}

TEST(InstanceLock, IsFreeAgainOnceTheHolderEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    { const InstanceLock first(QStringList{path}); }
    EXPECT_FALSE(InstanceLock(QStringList{path}).another_copy_running());
}

TEST(InstanceLock, ALockLeftByAKilledCopyDoesNotStopTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const pid_t child = fork();
    if (child == 0) {
        const InstanceLock crashed(QStringList{path});
        // SIGKILL cannot be caught, so no destructor runs and the lock file stays on disk for the
        // next start to find.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFile::exists(path));

    EXPECT_FALSE(InstanceLock(QStringList{path}).another_copy_running());
}

TEST(InstanceLock, ALockThatCannotBeCreatedDoesNotStopTheProgram)
{
    EXPECT_FALSE(InstanceLock(QStringList{"/nonexistent-folder/for/tavscr.lock"}).another_copy_running());
}

TEST(InstanceLock, APlaceWhereNoLockCanBeMadeHandsOnToTheNext)
{
    QTemporaryDir dir;
    QFile(dir.filePath("plain_file")).open(QIODevice::WriteOnly);
    // Not even root can make a file below a plain file.
    const QStringList places{dir.filePath("plain_file/tavscr.lock"), dir.filePath("tavscr.lock")};
    const InstanceLock first(places);
    ASSERT_FALSE(first.another_copy_running());
    EXPECT_TRUE(QFile::exists(places[1]));
    EXPECT_TRUE(InstanceLock(places).another_copy_running());
}

TEST(InstanceLock, AnUnusableRuntimeFolderStillAllowsOneCopyOnly)
{
    QTemporaryDir dir;
    QFile(dir.filePath("plain_file")).open(QIODevice::WriteOnly);
    // Must be set before fallback_path() is called, whose result is expected inside this folder.
    qputenv("TMPDIR", dir.filePath("temp").toLocal8Bit());
    QDir(dir.path()).mkdir("temp");
    const QString fallback = InstanceLock::fallback_path();
    EXPECT_TRUE(fallback.startsWith(dir.filePath("temp/tavscr-"))) << fallback.toStdString();

    const QStringList places{dir.filePath("plain_file/tavscr.lock"), fallback};
    const InstanceLock first(places);
    ASSERT_FALSE(first.another_copy_running());
    EXPECT_TRUE(InstanceLock(places).another_copy_running());
}

}  // namespace
}  // namespace tavscr
