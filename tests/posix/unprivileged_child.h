// Runs a check in a child process as the unprivileged user "nobody", since root ignores permission bits.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace tavscr::testing {

inline constexpr uid_t nobody = 65534;
inline constexpr gid_t nogroup = 65534;

// Run as root the child becomes nobody, with the given supplementary groups; run as another
// user it stays that user. The check's result is the child's exit code: 0 for true, 1 for false.
template <class Check>
int run_unprivileged(Check check, std::initializer_list<gid_t> groups = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        const std::vector<gid_t> list(groups);
        if (::geteuid() == 0 &&
            (::setgroups(list.size(), list.data()) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
            std::_Exit(2);
        std::_Exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tavscr::testing
