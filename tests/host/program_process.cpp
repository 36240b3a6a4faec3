// Starting, signalling and reaping the program under test.
#include "host/program_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

// Starts a child with an adjusted copy of this process's environment and reaps it without
// blocking. running does the reaping and stores the result in ending; send, wait_for_exit and the
// destructor go through it first, so a pid that has been reaped, and may be reused, is not
// signalled.
extern char** environ;

namespace tavscr::test {

namespace {

std::vector<std::string> environment_with(const std::optional<std::string>& xscreensaver_window)
{
    const std::string name = "XSCREENSAVER_WINDOW=";
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // The name includes the "=", so variables that merely begin alike are kept. Dropping the
        // inherited entry avoids having two when a new one is added.
        if (std::string(*entry).rfind(name, 0) != 0)
            entries.emplace_back(*entry);
    }
    if (xscreensaver_window)
        entries.push_back(name + *xscreensaver_window);
    return entries;
}

// The pointers lead into texts, which must stay alive and unchanged while they are used. The
// closing null ends the list for posix_spawnp.
std::vector<char*> c_strings(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::optional<std::string>& xscreensaver_window)
{
    std::vector<std::string> argv_texts{program};
    argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env_texts = environment_with(xscreensaver_window);
    auto argv = c_strings(argv_texts);
    auto envp = c_strings(env_texts);
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
}

ProgramProcess::~ProgramProcess()
{
    if (running()) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

bool ProgramProcess::running()
{
    if (ending)
        return false;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid)
        return true;
    // Exit code 3 is stored as 3, death by SIGKILL as -9, so the sign tells them apart.
    ending = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return false;
}

void ProgramProcess::send(int signal_number)
{
    if (running())
        ::kill(pid, signal_number);
}

std::optional<int> ProgramProcess::wait_for_exit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Checks every 20 ms; past the deadline ending is still empty.
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ending;
}

}  // namespace tavscr::test
