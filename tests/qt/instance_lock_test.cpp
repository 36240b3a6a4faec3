// One running copy per user: a live holder blocks and is named, a dead one or a file left behind does not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "posix/file_descriptor.h"
#include "qt/instance_lock.h"

namespace tavscr {
namespace {

// Another copy, in a child process: it takes its lock, tells whether it got it, and keeps it until
// it ends.
class CopyInChild {
public:
    // Returns only after the child has reported, so tests can rely on the lock being taken or
    // refused by then. make_lock runs in the child, which makes the child the holder. The ready
    // pipe carries one byte to the parent; the hold pipe carries no data, and only its closing
    // matters. If a pipe or the fork fails, holds_lock stays false.
    template <class MakeLock>
    explicit CopyInChild(MakeLock make_lock)
    {
        int ready[2];
        int hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            // While the child kept this write end itself, its read on hold would never see the end
            // of the pipe.
            close(hold[1]);
            const InstanceLock lock = make_lock();
            const char holds = lock.another_copy_running() ? 'n' : 'y';
            char ignored = 0;
            if (write(ready[1], &holds, 1) == 1)
                (void)!read(hold[0], &ignored, 1);  // returns once the parent closes its end
            // Skips the destructors of the objects copied by the fork too; otherwise the child
            // could delete the temporary folder the parent is still using.
            std::_Exit(0);
        }
        // Without this the read below would wait forever if the child died before reporting; now
        // it returns 0 and holds_lock is false.
        close(ready[1]);
        close(hold[0]);
        release = FileDescriptor(hold[1]);
        char holds = 'n';
        holds_lock = read(ready[0], &holds, 1) == 1 && holds == 'y';
        close(ready[0]);
    }
    CopyInChild(const CopyInChild&) = delete;
    CopyInChild& operator=(const CopyInChild&) = delete;
    ~CopyInChild() { end(SIGKILL); }

    // By the signal; with 0, by its own exit, which skips every destructor.
    void end(int signal)
    {
        // end may run twice, from a test and then from the destructor. The check also keeps kill
        // from getting -1, which would signal every process this user may signal.
        if (pid <= 0)
            return;
        if (signal != 0)
            kill(pid, signal);
        // Closes the parent's end of hold. This must come before waitpid: with signal 0 the child
        // waits for the closing while the parent would wait for the child.
        release = FileDescriptor();
        // Once the child has been waited for it no longer holds a lock, so a test may look for a
        // free place at once.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    // Positive only while there is a child still to be waited for.
    pid_t pid = -1;
    bool holds_lock = false;

private:
    FileDescriptor release;
};

// The lock is a temporary that ends with the statement, so asking does not leave the place taken
// when it was free.
bool running_at(const QStringList& places)
{
    return InstanceLock(places).another_copy_running();
}

TEST(InstanceLock, ASecondCopyFindsTheFirstRunning)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const InstanceLock first(QStringList{path});
    ASSERT_FALSE(first.another_copy_running());
    // Both locks belong to one process here, so a holder has to be noticed even by its own
    // process.
    EXPECT_TRUE(running_at({path}));
}

TEST(InstanceLock, ASecondCopyLearnsTheProcessNumberOfTheFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    // A child holds the lock so that the number reported can be told apart from this process's
    // own.
    const CopyInChild first([&path] { return InstanceLock(QStringList{path}); });
    ASSERT_TRUE(first.holds_lock);
    const InstanceLock second(QStringList{path});
    EXPECT_TRUE(second.another_copy_running());
    EXPECT_EQ(second.other_copy_pid(), std::optional<pid_t>(first.pid));
}

TEST(InstanceLock, IsFreeAgainOnceTheHolderEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    { const InstanceLock first(QStringList{path}); }
    EXPECT_FALSE(running_at({path}));
}

TEST(InstanceLock, AHolderThatDiesLetsTheNextStartRun)
{
    // In none of the three cases does the lock's destructor run, so the file stays behind and only
    // the end of the process can free the place.
    for (const int signal : {SIGKILL, SIGTERM, 0}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavscr.lock");
        CopyInChild first([&path] { return InstanceLock(QStringList{path}); });
        ASSERT_TRUE(first.holds_lock) << signal;
        EXPECT_TRUE(running_at({path})) << signal;
        first.end(signal);
        ASSERT_TRUE(QFile::exists(path)) << "a file left behind to test with";
        EXPECT_FALSE(running_at({path})) << "ended by signal " << signal;
    }
}

TEST(InstanceLock, ALockFileLeftBehindNeverBlocks)
{
    // Empty and cut short as a power cut leaves them, and ones naming live processes: init and this one.
    const std::string contents[] = {"", "garbage\xff\n", "12", "1\ntavscr\n\n", std::to_string(getpid()) + "\n"};
    for (const std::string& content : contents) {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavscr.lock");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as a plain file without taking a lock, so only the text speaks for a running
        // copy, and text alone must not block.
        file.write(content.data(), static_cast<qint64>(content.size()));
        file.close();
        const InstanceLock lock(QStringList{path});
        EXPECT_FALSE(lock.another_copy_running()) << content;
        EXPECT_TRUE(running_at({path})) << content << ": it holds the lock itself";
    }
}

TEST(InstanceLock, ALockThatCannotBeCreatedDoesNotStopTheProgram)
{
    EXPECT_FALSE(running_at({"/nonexistent-folder/for/tavscr.lock"}));
}

TEST(InstanceLock, APlaceWhereNoLockMayBeMadeHandsOnToTheNext)
{
    // The first place is unusable in each case, so the lock has to land in the second, tavscr.lock
    // directly in dir.
    const struct {
        const char* place;
        const char* left_alone;  // where nothing may appear
    } cases[] = {
        {"plain_file/tavscr.lock", ""},  // not even root can make a file below a plain file
        {"shared/tavscr.lock", "shared/tavscr.lock"},
        {"linked/tavscr.lock", "real/tavscr.lock"},
        {"planted.lock", "real/planted"},
    };
    for (const auto& [place, left_alone] : cases) {
        QTemporaryDir dir;
        QFile(dir.filePath("plain_file")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("real");
        QDir(dir.path()).mkdir("shared");
        // Open to all with the sticky bit, as /tmp usually is; chmod sets it whatever the umask.
        chmod(QFile::encodeName(dir.filePath("shared")).constData(), 01777);
        QFile::link(dir.filePath("real"), dir.filePath("linked"));
        // The target does not exist. A plain open that creates files would follow the link and
        // make real/planted, which the check on left_alone would find.
        QFile::link(dir.filePath("real/planted"), dir.filePath("planted.lock"));

        const QStringList places{dir.filePath(place), dir.filePath("tavscr.lock")};
        const InstanceLock first(places);
        ASSERT_FALSE(first.another_copy_running()) << place;
        EXPECT_TRUE(QFile::exists(places[1])) << place;
        if (*left_alone != '\0') {
            EXPECT_FALSE(QFile::exists(dir.filePath(left_alone))) << place;
        }
        // The same list must lead a second copy past the unusable place to the one where the first
        // holds its lock.
        EXPECT_TRUE(running_at(places)) << place;
    }
}

// The lock as the program takes it: the runtime folder, else a private folder under the temporary one.
class DefaultInstanceLock : public testing::Test {
protected:
    // Creates temp but not runtime: each test decides what lies at the runtime path. Both
    // variables are set before a lock is made, and children inherit them through the fork.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("temp"));
        qputenv("TMPDIR", QFile::encodeName(dir.filePath("temp")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void TearDown() override
    {
        restore("TMPDIR", saved_temp);
        restore("XDG_RUNTIME_DIR", saved_runtime);
    }
    // A variable that was not set is removed again, since one set to an empty value is not the
    // same.
    static void restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static std::optional<QByteArray> saved(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static mode_t mode_of(const QString& path)
    {
        // Starts zeroed, so a missing path gives 0 and the comparison in expect_lock_in also works
        // where there is no runtime folder. The file type stays in the result, so a change of kind
        // is noticed too.
        struct stat status {};
        lstat(QFile::encodeName(path).constData(), &status);
        return status.st_mode;
    }

    void expect_lock_in(const QString& lock_path, const QString& unused_lock_path) const
    {
        const mode_t runtime_mode = mode_of(runtime);
        // Takes no places, so the child and the second lock below each have to find them from the
        // environment and arrive at the same file.
        const CopyInChild first([] { return InstanceLock(); });
        ASSERT_TRUE(first.holds_lock);
        EXPECT_TRUE(QFile::exists(lock_path));
        EXPECT_FALSE(QFile::exists(unused_lock_path));
        const InstanceLock second;
        EXPECT_TRUE(second.another_copy_running());
        EXPECT_EQ(second.other_copy_pid(), std::optional<pid_t>(first.pid));
        EXPECT_EQ(mode_of(runtime), runtime_mode) << "the runtime folder is refused, never repaired";
    }
    void expect_fallback_used() const
    {
        expect_lock_in(fallback_folder + "/tavscr.lock", runtime + "/tavscr.lock");
    }

    // Read while the fixture is being built, before SetUp changes the environment; TearDown puts
    // these values back.
    const std::optional<QByteArray> saved_temp = saved("TMPDIR");
    const std::optional<QByteArray> saved_runtime = saved("XDG_RUNTIME_DIR");
    QTemporaryDir dir;
    // Has to be declared after dir, as members are initialised in order and this one needs its
    // path.
    const QString runtime = dir.filePath("runtime");
    const QString fallback_folder = dir.filePath("temp/tavscr-") + QString::number(geteuid());
};

TEST_F(DefaultInstanceLock, APrivateRuntimeFolderHoldsTheLockAndNoFallbackIsMade)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("runtime"));
    chmod(QFile::encodeName(runtime).constData(), 0700);
    // The unused path is the whole fallback folder here, so even an empty one would fail the test.
    expect_lock_in(runtime + "/tavscr.lock", fallback_folder);
}

TEST_F(DefaultInstanceLock, ARuntimeFolderThatIsNotPrivateIsRefusedForTheFallback)
{
    // Open to everyone, to the group, and to others for reading and searching only: one right for
    // someone else is enough to refuse the folder.
    for (const mode_t mode : {01777, 0770, 0705}) {
        QDir(runtime).removeRecursively();
        // Removes the fallback of the round before, so that the lock file found is the one made in
        // this round.
        QDir(fallback_folder).removeRecursively();
        ASSERT_TRUE(QDir(dir.path()).mkdir("runtime"));
        chmod(QFile::encodeName(runtime).constData(), mode);
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
        expect_fallback_used();
    }
}

TEST_F(DefaultInstanceLock, AMissingOrFalseRuntimeFolderGivesWayToTheFallback)
{
    expect_fallback_used();  // missing
    QFile(runtime).open(QIODevice::WriteOnly);
    expect_fallback_used();  // a plain file
    QFile::remove(runtime);
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    chmod(QFile::encodeName(dir.filePath("real")).constData(), 0700);
    // The target has the accepted mode 0700, so the link itself must be the reason for refusal.
    QFile::link(dir.filePath("real"), runtime);
    expect_fallback_used();  // a link, even to a private folder
    QFile::remove(runtime);
    // An empty or relative value names no usable folder, so the lock must again be found in the
    // fallback.
    for (const char* value : {"", "relative/runtime"}) {
        qputenv("XDG_RUNTIME_DIR", value);
        expect_fallback_used();
    }
    qunsetenv("XDG_RUNTIME_DIR");
    expect_fallback_used();
}

TEST_F(DefaultInstanceLock, AnotherUsersRuntimeFolderIsRefusedForTheFallback)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_TRUE(QDir(dir.path()).mkdir("runtime"));
    const QByteArray folder = QFile::encodeName(runtime);
    ASSERT_EQ(chown(folder.constData(), 65534, 65534), 0);
    // The mode alone would pass, which leaves the owner as the ground for refusal.
    chmod(folder.constData(), 0700);
    expect_fallback_used();
}

}  // namespace
}  // namespace tavscr
