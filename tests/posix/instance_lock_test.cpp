// One running copy per user: a live holder blocks and is named, a dead one or a file left behind does not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontend/qt/file_path.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/instance_lock.h"

namespace tavscr {
namespace {

// Another copy, in a child process: it takes its lock, tells whether it got it, and keeps it until
// it ends.
class CopyInChild {
public:
    // Forks at once and returns only when the child has reported, so holds_lock is settled before
    // the test goes on. make_lock is called in the child alone; the parent never owns the lock.
    template <class MakeLock>
    explicit CopyInChild(MakeLock make_lock)
    {
        // One byte through ready carries the child's answer. Nothing is ever sent through hold:
        // closing its write end is the message. If a pipe can't be made, pid stays -1 and
        // holds_lock false, which the tests' first ASSERT catches.
        int ready[2];
        int hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            // The child must drop its own copy of the write end, or its read below would never see
            // the end of the pipe.
            close(hold[1]);
            const InstanceLock lock = make_lock();
            const char holds = lock.another_copy_running() ? 'n' : 'y';
            char ignored = 0;
            if (write(ready[1], &holds, 1) == 1)
                (void)!read(hold[0], &ignored, 1);  // returns once the parent closes its end
            // Leaves without returning into the copy of the test that the fork gave the child.
            std::_Exit(0);
        }
        // With the parent's write end closed, a child that dies before answering, or a failed
        // fork, makes the read below return 0 instead of blocking, and holds_lock becomes false.
        close(ready[1]);
        close(hold[0]);
        release = FileDescriptor(hold[1]);
        char holds = 'n';
        holds_lock = read(ready[0], &holds, 1) == 1 && holds == 'y';
        close(ready[0]);
    }
    // A copy would end and wait for the same process a second time.
    CopyInChild(const CopyInChild&) = delete;
    CopyInChild& operator=(const CopyInChild&) = delete;
    // Also runs when an ASSERT leaves the test early, so no child outlives its test.
    ~CopyInChild() { end(SIGKILL); }

    // By the signal; with 0, by its own exit, which skips every destructor.
    void end(int signal)
    {
        // Covers a failed fork and a second call, such as the destructor after an explicit end().
        // Without it, kill() would get -1, which addresses every process the user may signal.
        if (pid <= 0)
            return;
        if (signal != 0)
            kill(pid, signal);
        // Must come before the wait: with signal 0 this closing is what wakes the child, and
        // waitpid() would otherwise never return.
        release = FileDescriptor();
        // Waits until the process is really gone, so a check made after end() can't meet a holder
        // that is still dying.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    // The child's process number, which the tests compare with other_copy_pid(); -1 before the
    // fork and after end().
    pid_t pid = -1;
    bool holds_lock = false;

private:
    // The write end of hold. The child keeps its lock for as long as this stays open and no signal
    // ends it.
    FileDescriptor release;
};

// Keeps the order of the places, which matters because an earlier one is preferred to a later one.
std::vector<std::filesystem::path> lock_paths(const QStringList& places)
{
    std::vector<std::filesystem::path> paths;
    for (const QString& place : places)
        paths.push_back(to_path(place));
    return paths;
}

// Asks as a newly started copy would. The lock is a temporary: if the place was free, it is taken
// and given up again before the caller sees the answer, so the question doesn't block later ones.
bool running_at(const QStringList& places)
{
    return InstanceLock(lock_paths(places)).another_copy_running();
}

// Both locks live in this one process, so they must exclude each other even there. Record locks
// that belong to a whole process, as with fcntl's F_SETLK, would let the second one through.
TEST(InstanceLock, ASecondCopyFindsTheFirstRunning)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const InstanceLock first(lock_paths({path}));
    ASSERT_FALSE(first.another_copy_running());
    EXPECT_TRUE(running_at({path}));
}

// The first copy needs a process of its own here; otherwise its number would equal the test's, and
// a lock that reported its own process would pass too.
TEST(InstanceLock, ASecondCopyLearnsTheProcessNumberOfTheFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    const CopyInChild first([&path] { return InstanceLock(lock_paths({path})); });
    ASSERT_TRUE(first.holds_lock);
    const InstanceLock second(lock_paths({path}));
    EXPECT_TRUE(second.another_copy_running());
    EXPECT_EQ(second.other_copy_pid(), std::optional<pid_t>(first.pid));
}

TEST(InstanceLock, IsFreeAgainOnceTheHolderEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavscr.lock");
    { const InstanceLock first(lock_paths({path})); }
    // The first lock's destructor ran at the end of the block above, so this covers an orderly
    // release, unlike the deaths in the next test.
    EXPECT_FALSE(running_at({path}));
}

TEST(InstanceLock, AHolderThatDiesLetsTheNextStartRun)
{
    // Two ways of being killed, and 0 for a child that leaves by itself. The lock's destructor
    // runs in none of them.
    for (const int signal : {SIGKILL, SIGTERM, 0}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("tavscr.lock");
        CopyInChild first([&path] { return InstanceLock(lock_paths({path})); });
        ASSERT_TRUE(first.holds_lock) << signal;
        EXPECT_TRUE(running_at({path})) << signal;
        first.end(signal);
        // If the file had gone with its holder, the check below would prove nothing about files
        // left behind.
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
        file.write(content.data(), static_cast<qint64>(content.size()));
        file.close();
        // Two things are asked of each file: that it doesn't block this lock, and that the lock is
        // then truly held on it. The second would fail if an odd file merely made the program go
        // on without a lock.
        const InstanceLock lock(lock_paths({path}));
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
    const struct {
        const char* place;
        const char* left_alone;  // where nothing may appear
    } cases[] = {
        {"plain_file/tavscr.lock", ""},  // not even root can make a file below a plain file
        {"shared/tavscr.lock", "shared/tavscr.lock"},
        {"linked/tavscr.lock", "real/tavscr.lock"},
        {"planted.lock", "real/planted"},
    };
    // Each round offers the odd place first and a usable one second. The first lock must land in
    // the second place, and another copy given the same list must find it there.
    for (const auto& [place, left_alone] : cases) {
        QTemporaryDir dir;
        QFile(dir.filePath("plain_file")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("real");
        QDir(dir.path()).mkdir("shared");
        // Set by chmod because the mode given at creation is cut by the umask. Everyone may write
        // here, as in /tmp.
        chmod(QFile::encodeName(dir.filePath("shared")).constData(), 01777);
        QFile::link(dir.filePath("real"), dir.filePath("linked"));
        // The target doesn't exist. Creating a file through this link would make real/planted
        // appear, which is what left_alone looks for.
        QFile::link(dir.filePath("real/planted"), dir.filePath("planted.lock"));

        const QStringList places{dir.filePath(place), dir.filePath("tavscr.lock")};
        const InstanceLock first(lock_paths(places));
        ASSERT_FALSE(first.another_copy_running()) << place;
        EXPECT_TRUE(QFile::exists(places[1])) << place;
        if (*left_alone != '\0') {
            EXPECT_FALSE(QFile::exists(dir.filePath(left_alone))) << place;
        }
        EXPECT_TRUE(running_at(places)) << place;
    }
}

// Uses lstat, so a link is described itself and not its target. A missing path gives 0, since the
// struct starts zeroed. The file type bits are included; callers that want only permissions mask
// with 07777.
mode_t mode_of(const QString& path)
{
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode;
}

// The lock as the program takes it, in folders made here: the session's runtime folder, else the
// user's, else a private folder in the home folder.
class LockPlacesTest : public testing::Test {
protected:
    // Only the home folder is made. The two runtime folders are just names until a test creates
    // them, so by default they are missing.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("home"));
    }

    static QString private_folder(const QString& path)
    {
        QDir().mkdir(path);
        chmod(QFile::encodeName(path).constData(), 0700);
        return path;
    }

    LockPlaces places() const { return {to_path(session_runtime), to_path(user_runtime), to_path(home)}; }

    // A first copy in a child takes its lock there and nowhere else; a second one finds it.
    void expect_lock_in(const QString& folder, const LockPlaces& second_places) const
    {
        // For a missing folder this is 0, so the comparison at the end also notices if one was
        // created.
        const mode_t session_mode = mode_of(session_runtime);
        const LockPlaces first_places = places();
        const CopyInChild first([&first_places] { return InstanceLock(first_places); });
        ASSERT_TRUE(first.holds_lock);
        for (const QString& place : {session_runtime, user_runtime, home_folder})
            EXPECT_EQ(QFile::exists(place + "/tavscr.lock"), place == folder) << place.toStdString();
        if (folder != home_folder) {
            EXPECT_FALSE(QFile::exists(home_folder)) << "made only when needed";
        }
        // The second copy holds nothing, yet must report the holder's process number and the path
        // where it met the lock.
        const InstanceLock second(second_places);
        EXPECT_TRUE(second.another_copy_running());
        EXPECT_EQ(second.other_copy_pid(), std::optional<pid_t>(first.pid));
        EXPECT_EQ(second.place(), to_path(folder + "/tavscr.lock"));
        EXPECT_EQ(mode_of(session_runtime), session_mode) << "a runtime folder is refused, never repaired";
    }
    void expect_lock_in(const QString& folder) const { expect_lock_in(folder, places()); }

    // Must stay the first member, and home must stay before home_folder: members are initialised
    // in this order, and the later ones build their paths from the earlier.
    QTemporaryDir dir;
    const QString session_runtime = dir.filePath("session");
    const QString user_runtime = dir.filePath("user");
    const QString home = dir.filePath("home");
    const QString home_folder = home + "/.cache/tavscr";
};

TEST_F(LockPlacesTest, APrivateSessionRuntimeFolderHoldsTheLock)
{
    private_folder(session_runtime);
    private_folder(user_runtime);
    expect_lock_in(session_runtime);
}

// A host that clears the environment starts a copy without $XDG_RUNTIME_DIR, which in the session
// names the user's runtime folder: either copy, started first, keeps the other from running.
TEST_F(LockPlacesTest, ACopyWithoutTheSessionsVariableFindsTheSameLock)
{
    private_folder(user_runtime);
    LockPlaces in_session = places();
    in_session.session_runtime = to_path(user_runtime);
    LockPlaces cleared = places();
    cleared.session_runtime.clear();
    // Tries both starting orders. The lambda names its capture because C++17 doesn't let a lambda
    // capture a structured binding directly.
    for (const auto& [first_places, second_places] : {std::pair(in_session, cleared), std::pair(cleared, in_session)}) {
        const CopyInChild first([&first_places = first_places] { return InstanceLock(first_places); });
        ASSERT_TRUE(first.holds_lock);
        EXPECT_TRUE(InstanceLock(second_places).another_copy_running());
    }
}

TEST_F(LockPlacesTest, ARuntimeFolderThatIsNotPrivateGivesWayToTheNext)
{
    private_folder(user_runtime);
    // Any right for group or others is enough to refuse the folder: 0705 lets others only read and
    // enter it, and is still passed over.
    for (const mode_t mode : {01777, 0770, 0705}) {
        QDir(session_runtime).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(session_runtime));
        chmod(QFile::encodeName(session_runtime).constData(), mode);
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
        expect_lock_in(user_runtime);
    }
}

TEST_F(LockPlacesTest, WithoutAPrivateRuntimeFolderTheHomeFolderHoldsTheLock)
{
    // Neither runtime place is a real folder of its own, so the home folder is the last resort.
    // Its .cache exists beforehand with mode 0755, to show that only the folder below it is made
    // 0700.
    ASSERT_TRUE(QDir(home).mkdir(".cache"));
    chmod(QFile::encodeName(home + "/.cache").constData(), 0755);
    QFile(session_runtime).open(QIODevice::WriteOnly);  // a plain file
    private_folder(dir.filePath("real"));
    QFile::link(dir.filePath("real"), user_runtime);  // a link, even to a private folder
    expect_lock_in(home_folder);
    EXPECT_EQ(mode_of(home_folder) & 07777, 0700u);
    EXPECT_EQ(mode_of(home + "/.cache") & 07777, 0755u) << "the user's own folder is left as it is";
}

TEST_F(LockPlacesTest, AMissingCacheFolderIsMadePrivate)
{
    expect_lock_in(home_folder);
    EXPECT_EQ(mode_of(home + "/.cache") & 07777, 0700u);
}

TEST_F(LockPlacesTest, AnotherUsersRuntimeFolderGivesWayToTheNext)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    // The mode stays 0700 and root could write here anyway, so only the owner can be the ground
    // for refusing it. No user runtime folder is made, which leaves the home folder.
    private_folder(session_runtime);
    ASSERT_EQ(chown(QFile::encodeName(session_runtime).constData(), 65534, 65534), 0);
    expect_lock_in(home_folder);
}

TEST_F(LockPlacesTest, WhereNoLockCanBeMadeTheProgramIsToldAndRunsOn)
{
    const QString plain_file = dir.filePath("plain_file");
    QFile(plain_file).open(QIODevice::WriteOnly);
    // First no places at all, then a session folder that was never made and a home that is a plain
    // file, below which not even root can create anything. An empty place() tells that no lock is
    // held.
    for (const LockPlaces& nowhere : {LockPlaces{}, LockPlaces{to_path(session_runtime), {}, to_path(plain_file)}}) {
        const InstanceLock lock(nowhere);
        EXPECT_FALSE(lock.another_copy_running());
        EXPECT_TRUE(lock.place().empty());
    }
}

// The places of the program's own lock: only the session's runtime folder comes from the
// environment, the others from the user alone.
class ProcessLockPlaces : public testing::Test {
protected:
    // The environment belongs to the whole process, so changes left in place would reach the tests
    // that run later.
    void TearDown() override
    {
        restore("XDG_RUNTIME_DIR", saved_runtime);
        restore("HOME", saved_home);
        restore("TMPDIR", saved_temp);
    }
    static void restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Keeps an unset variable apart from an empty one, so that restore() can unset it again.
    static std::optional<QByteArray> saved(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    const std::optional<QByteArray> saved_runtime = saved("XDG_RUNTIME_DIR");
    const std::optional<QByteArray> saved_home = saved("HOME");
    const std::optional<QByteArray> saved_temp = saved("TMPDIR");
};

TEST_F(ProcessLockPlaces, TheUsersPlacesDoNotFollowTheEnvironment)
{
    QTemporaryDir dir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    // HOME points to the temporary folder for the first set of places and is unset for the second.
    // Equal homes in both therefore show that neither came from the variable.
    qputenv("HOME", QFile::encodeName(dir.path()));
    const LockPlaces in_session = LockPlaces::of_this_process();
    EXPECT_EQ(in_session.session_runtime, to_path(dir.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("HOME");
    const LockPlaces cleared = LockPlaces::of_this_process();
    EXPECT_TRUE(cleared.session_runtime.empty());
    EXPECT_EQ(cleared.user_runtime, "/run/user/" + std::to_string(geteuid()));
    EXPECT_EQ(in_session.user_runtime, cleared.user_runtime);
    EXPECT_EQ(in_session.home, cleared.home);
    EXPECT_FALSE(cleared.home.empty());
}

// A folder that another user made in the temporary folder, in the name the program once used
// there, has no say over the lock.
TEST_F(ProcessLockPlaces, AFolderPlantedInTheTemporaryFolderDoesNotTurnTheLockOff)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir temp;
    QTemporaryDir home;
    const QByteArray planted = QFile::encodeName(temp.filePath("tavscr-") + QString::number(geteuid()));
    for (const bool as_link : {false, true}) {
        // The link has to go first: removeRecursively() on a link to /tmp would work on the
        // contents of /tmp itself.
        QFile::remove(QFile::decodeName(planted));
        QDir(QFile::decodeName(planted)).removeRecursively();
        if (as_link) {
            ASSERT_EQ(symlink("/tmp", planted.constData()), 0);
        } else {
            ASSERT_EQ(mkdir(planted.constData(), 0700), 0);
            ASSERT_EQ(chown(planted.constData(), 65534, 65534), 0);
        }
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        // Neither runtime folder is available, so the lock has to go below the home folder and not
        // into the temporary one.
        const LockPlaces places{{}, to_path(temp.filePath("no-runtime")), to_path(home.path())};
        const CopyInChild first([&places] { return InstanceLock(places); });
        ASSERT_TRUE(first.holds_lock) << as_link;
        EXPECT_TRUE(InstanceLock(places).another_copy_running()) << as_link;
        // The one entry is the planted folder or link itself.
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1)
            << "nothing else made in the temporary folder";
    }
}

}  // namespace
}  // namespace tavscr
