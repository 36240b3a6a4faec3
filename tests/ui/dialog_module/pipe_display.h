// A window system that is a pipe: what the test writes into it is the display's input; it records
// how its user drives it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "core/session/saver_display.h"
#include "core/session/saver_session.h"
#include "sim/recording_surface.h"

namespace tavscr::test {

class Count final : public CursorCount {
public:
    int show_cursor(bool show) override { return count += show ? 1 : -1; }
    int count = -1;  // as start-up leaves it
};

class PipeDisplay final : public SaverDisplay {
public:
    PipeDisplay() { ::pipe2(ends, O_CLOEXEC | O_NONBLOCK); }
    ~PipeDisplay() override
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }

    int frame_ms() const override { return 16; }
    void create_windows(SaverSession& session) override { session.output_added(0, surface); }
    void show() override {}
    CursorCount& cursor() override { return pointer; }
    int fd() const override { return ends[0]; }
    void before_wait() override
    {
        unpaired = unpaired || waiting;
        waiting = true;
    }
    void after_wait(bool readable) override
    {
        unpaired = unpaired || !waiting;
        waiting = false;
        char byte = 0;
        if (readable && ::read(ends[0], &byte, 1) == 1 && on_input)
            on_input();
    }
    void send_frames() override
    {
        ++frames;
        if (on_frame)
            on_frame(frames);
    }
    void release_input() override { ++releases; }

    void write_input() { (void)!::write(ends[1], "i", 1); }

    std::function<void(int frame)> on_frame;
    std::function<void()> on_input;
    int frames = 0;
    int releases = 0;
    bool waiting = false;   // between a before_wait and its after_wait
    bool unpaired = false;  // a before_wait without its after_wait, or the other way round
    Count pointer;
    RecordingSurface surface{9600, 7200};

private:
    int ends[2] = {-1, -1};
};

}  // namespace tavscr::test
