// The program under test as a child process, started the way a screen saver host starts it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tavscr::test {

class ProgramProcess {
public:
    // Without xscreensaver_window the variable is taken out of the environment.
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::optional<std::string>& xscreensaver_window);
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess();  // kills it if it still runs

    bool running();
    void send(int signal_number);
    // The exit code, or minus the signal that killed it; nothing while it still runs after the limit.
    std::optional<int> wait_for_exit(std::chrono::milliseconds limit);

private:
    pid_t pid = -1;
    std::optional<int> ending;
};

}  // namespace tavscr::test
