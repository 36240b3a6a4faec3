// The session bus address set before Qt starts: the user's own, the runtime folder's bus, or none.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>

#include "frontend/qt/module/session_bus.h"

namespace tavscr {
namespace {

// Makes a Unix socket file at path; it stays until its folder goes.
bool make_socket(const std::string& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    // The address starts zeroed and the copy below leaves the last byte alone, so the path stays
    // terminated. It has to be shorter than sun_path to arrive whole.
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the file. Closing the descriptor does not remove it, so the socket
    // file outlives this function without anyone listening on it.
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}

TEST(SessionBus, TheUsersAddressTheRuntimeBusOrNoAutolaunch)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The space and the percent sign are there for the escaping: in the expected address "run 1%"
    // becomes "run%201%25".
    const std::string with_bus = folder.filePath("run 1%").toStdString();
    const std::string with_file = folder.filePath("run2").toStdString();
    const std::string with_link = folder.filePath("run3").toStdString();
    ASSERT_TRUE(std::filesystem::create_directory(with_bus) && std::filesystem::create_directory(with_file) &&
                std::filesystem::create_directory(with_link));
    ASSERT_TRUE(make_socket(with_bus + "/bus"));
    std::ofstream(with_file + "/bus") << "not a socket";
    // The link leads to the real socket made above, so the refusal below can only come from its
    // being a link.
    std::filesystem::create_symlink(with_bus + "/bus", with_link + "/bus");

    // The first argument is the address already in the environment, null when unset. An answer of
    // nullopt means there is nothing to set.
    EXPECT_EQ(session_bus_address("unix:path=/mine", with_bus.c_str()), std::nullopt) << "the user's own stays";
    EXPECT_EQ(session_bus_address("", nullptr), std::nullopt) << "set, even empty, is the user's choice";
    EXPECT_EQ(session_bus_address(nullptr, with_bus.c_str()),
              "unix:path=" + folder.path().toStdString() + "/run%201%25/bus");
    // From here on no usable socket is found: a plain file, a link, a missing folder, no folder at
    // all and a relative path each give "disabled:", which keeps a bus from being launched.
    EXPECT_EQ(session_bus_address(nullptr, with_file.c_str()), "disabled:");
    EXPECT_EQ(session_bus_address(nullptr, with_link.c_str()), "disabled:") << "libdbus takes no link either";
    EXPECT_EQ(session_bus_address(nullptr, folder.filePath("none").toStdString().c_str()), "disabled:");
    EXPECT_EQ(session_bus_address(nullptr, nullptr), "disabled:");
    EXPECT_EQ(session_bus_address(nullptr, "relative"), "disabled:");
}

TEST(SessionBus, AnotherUsersBusIsNoneOfOurs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the socket to another user";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string bus = folder.filePath("bus").toStdString();
    ASSERT_TRUE(make_socket(bus));
    // The socket is real and lies where it is looked for, so the changed owner alone makes the
    // difference. Root still could connect to it, which shows that ownership is compared and not
    // mere access.
    ASSERT_EQ(::lchown(bus.c_str(), 65534, 65534), 0);
    EXPECT_EQ(session_bus_address(nullptr, folder.path().toStdString().c_str()), "disabled:");
}

}  // namespace
}  // namespace tavscr
