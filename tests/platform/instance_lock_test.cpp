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

TEST(InstanceLock, ASecondCopyFindsTheFirstRunning)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const InstanceLock first(path);
    ASSERT_FALSE(first.another_copy_running());
    EXPECT_TRUE(InstanceLock(path).another_copy_running());
}

TEST(InstanceLock, IsFreeAgainOnceTheHolderEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    { const InstanceLock first(path); }
    EXPECT_FALSE(InstanceLock(path).another_copy_running());
}

TEST(InstanceLock, ALockLeftByAKilledCopyDoesNotStopTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const pid_t child = fork();
    if (child == 0) {
        const InstanceLock crashed(path);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFile::exists(path));

    EXPECT_FALSE(InstanceLock(path).another_copy_running());
}

TEST(InstanceLock, ALockThatCannotBeCreatedDoesNotStopTheProgram)
{
    EXPECT_FALSE(InstanceLock("/nonexistent-folder/for/tavscr.lock").another_copy_running());
}

}  // namespace
}  // namespace tavscr
