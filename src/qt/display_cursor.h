// The pointer's display counter: the pointer is hidden while the count is below 0.
#pragma once

#include <functional>

#include "saver_rules/pointer_count.h"

namespace tavscr {

class DisplayCursor final : public CursorCount {
public:
    using Apply = std::function<void(bool visible)>;

    DisplayCursor();  // applies to the application's own windows
    explicit DisplayCursor(Apply apply);
    DisplayCursor(const DisplayCursor&) = delete;
    DisplayCursor& operator=(const DisplayCursor&) = delete;
    ~DisplayCursor() override;  // gives the pointer back whatever the count

    int show_cursor(bool show) override;  // returns the new count
    int count() const { return display_count; }

private:
    Apply apply;
    int display_count = 0;
};

}  // namespace tavscr
