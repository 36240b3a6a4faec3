// The pointer's display counter over whatever shows or hides the pointer on a window system.
#pragma once

#include <functional>

#include "core/saver_rules/pointer_count.h"

namespace tavscr {

// Hidden while the count is below 0; the window system hears only of changes of visibility.
class CursorCounter : public CursorCount {
public:
    using Apply = std::function<void(bool visible)>;

    explicit CursorCounter(Apply apply);
    CursorCounter(const CursorCounter&) = delete;
    CursorCounter& operator=(const CursorCounter&) = delete;
    ~CursorCounter() override;  // gives the pointer back whatever the count

    int show_cursor(bool show) override;  // returns the new count
    int count() const { return display_count; }
    bool hidden() const { return display_count < 0; }

private:
    Apply apply;
    int display_count = 0;
};

}  // namespace tavscr
