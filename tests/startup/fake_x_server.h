// An X server that answers one client with the setup reply given and then waits for it to leave:
// for replies no real server sends.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/posix/file_descriptor.h"

namespace tavscr {

class FakeXServer {
public:
    explicit FakeXServer(std::string reply) : reply(std::move(reply))
    {
        // In the abstract namespace, where libxcb looks first: no file is made, and a number that
        // a real server uses is taken already.
        for (int number = 64000; number < 64100 && display.empty(); ++number) {
            FileDescriptor candidate(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            std::memcpy(address.sun_path + 1, name.data(), name.size());
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (::bind(candidate.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                ::listen(candidate.get(), 1) == 0) {
                listening = std::move(candidate);
                display = ':' + std::to_string(number);
            }
        }
        if (listening)
            server = std::thread([this] { serve(); });
    }
    ~FakeXServer()
    {
        if (server.joinable())
            server.join();
    }
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;

    std::string display;  // ":N", empty when no number was free

private:
    void serve()
    {
        pollfd waiting{listening.get(), POLLIN, 0};
        if (::poll(&waiting, 1, 10000) != 1)
            return;
        const FileDescriptor client(::accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC));
        // As a real server, the reply only after the client's whole request: libxcb takes bytes
        // that come while it still writes for some other answer.
        unsigned char request[12];
        if (!client || !read_all(client.get(), request, sizeof request))
            return;
        // The authorisation's name and data lengths, in the byte order libxcb names first: 'l' here.
        const std::size_t authorisation = padded(request[6] | request[7] << 8) + padded(request[8] | request[9] << 8);
        std::string ignored(authorisation, '\0');
        if (!read_all(client.get(), ignored.data(), ignored.size()) ||
            ::write(client.get(), reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
            return;
        ::shutdown(client.get(), SHUT_WR);  // a reply cut short ends there
        // Then the client's end; a client that never leaves is not waited for.
        pollfd reading{client.get(), POLLIN, 0};
        char rest[256];
        while (::poll(&reading, 1, 10000) == 1 && ::read(client.get(), rest, sizeof rest) > 0) {
        }
    }

    static std::size_t padded(std::size_t size) { return (size + 3) / 4 * 4; }

    static bool read_all(int descriptor, void* bytes, std::size_t size)
    {
        for (std::size_t done = 0; done < size;) {
            pollfd reading{descriptor, POLLIN, 0};
            const ssize_t got = ::poll(&reading, 1, 10000) == 1
                                    ? ::read(descriptor, static_cast<char*>(bytes) + done, size - done)
                                    : -1;
            if (got <= 0)
                return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    std::string reply;
    FileDescriptor listening;
    std::thread server;
};

}  // namespace tavscr
