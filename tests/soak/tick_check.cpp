// Checks one tick against the tables before it: what moved, what was born, what was drawn.
#include "soak/tick_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/numbers/round_even.h"
#include "core/sim/color.h"

namespace tavscr::soak {
namespace {

using test::Point;
using test::RecordingSurface;

// Judges a single animation tick by comparing the world before it with the world after it and with
// the points it drew. tick_kept_to_its_rows works out which rows were alive and how many slots
// they use, checks the change of cur_n, and then sends each row to the check for live, newborn or
// untouched rows. Last, the recorded points are matched in order against the live rows. The
// surface must hold the points of this one tick only, so the caller has to clear it beforehand.
struct Head {
    double x = 0;  // twips
    int y = 0;     // twips

    friend bool operator==(const Head&, const Head&) = default;
};

Head head_of(const World& world, int row) { return {world.body_x[row][0], world.body_y[row][0]}; }

// Both edges count as inside, so a head may stand at exactly 0 or at the full width. A NaN x fails
// the comparisons and counts as outside.
bool inside(Head head, const RecordingSurface& surface)
{
    return head.x >= 0 && head.x <= surface.width && head.y >= 0 && head.y <= surface.height;
}

// Where a creature placed at random may land: the lower right quarter of the window.
bool in_lower_right_quarter(Head head, const RecordingSurface& surface)
{
    // Heights are rounded because y is a whole number while half a height need not be: a height of
    // 5341 halves to 2670.5. x is a double and is compared with the exact half.
    return head.x >= surface.width / 2 && head.x <= surface.width && head.y >= round_even(surface.height / 2) &&
           head.y <= round_even(surface.height);
}

bool same_own_colour(const World& before, const World& after, int row)
{
    return before.own_color_r[row] == after.own_color_r[row] && before.own_color_g[row] == after.own_color_g[row] &&
           before.own_color_b[row] == after.own_color_b[row];
}

// Bit for bit: a slot that was left alone keeps even the sign of a zero.
template <typename Slots>
bool same_from(const Slots& before, const Slots& after, int first)
{
    // `first` may equal the number of slots but not exceed it, or the unsigned subtraction would
    // wrap to a huge count.
    const std::size_t count = before.size() - static_cast<std::size_t>(first);  // 0 past the last slot
    return std::memcmp(before.data() + first, after.data() + first, count * sizeof(before[0])) == 0;
}

bool same_slots_from(const World& before, const World& after, int row, int first)
{
    return same_from(before.body_x[row], after.body_x[row], first) &&
           same_from(before.body_y[row], after.body_y[row], first);
}

// A step of a real walk of n twips, allowing for the rounding of a far-off position.
bool within_step(double from, double to, int n_size)
{
    const double limit = std::abs(n_size);
    // The tolerance grows with the position: from 28800 with n_size 30 the limit is 30 plus about
    // 0.00003. A NaN on either side makes the comparison false, so it is reported as a bad step.
    return std::abs(to - from) <= limit + 1e-9 * (std::abs(from) + limit);
}

testing::AssertionResult live_row_kept(const World& before, const World& after, const Settings& settings,
                                       const RecordingSurface& surface, int row, int last, int length)
{
    // The body shifts by one slot per tick: slot 1 takes the old head, slot 2 the old slot 1, and
    // so on up to `length`. At length 0 there is no body to check and only the head may change.
    for (int k = 1; k <= length; ++k)
        if (after.body_x[row][k] != before.body_x[row][k - 1] || after.body_y[row][k] != before.body_y[row][k - 1])
            return testing::AssertionFailure() << "row " << row << " slot " << k << " did not follow its head";
    if (!same_slots_from(before, after, row, length + 1))
        return testing::AssertionFailure() << "row " << row << " changed beyond its length " << length;
    if (!same_own_colour(before, after, row))
        return testing::AssertionFailure() << "the tick changed the own colour of live row " << row;

    // A head steps at most n_size on each axis and stays inside, or jumps onto its predecessor's head;
    // a lone creature is its own predecessor and may stay outside.
    const Head was = head_of(before, row);
    const Head now = head_of(after, row);
    // Rows are taken to move in order, so row 1 and up are compared with a predecessor that has
    // already moved, while row 0 follows the last live row as it stood before the tick. With a
    // single live row that is its own old head, so standing still passes.
    const Head predecessor = row > 0 ? head_of(after, row - 1) : head_of(before, last);
    const bool stepped =
        within_step(was.x, now.x, settings.n_size) && std::abs(now.y - was.y) <= std::abs(settings.n_size);
    // With n_size 30, a head going from (100, 200) to (130, 170) is a valid step if it ends
    // inside; (131, 200) passes only if the predecessor's head is there.
    if (now != predecessor && !(stepped && (inside(now, surface) || last == 0)))
        return testing::AssertionFailure() << "row " << row << " head went from (" << was.x << ", " << was.y << ") to ("
                                           << now.x << ", " << now.y << ") with n_size " << settings.n_size;
    return testing::AssertionSuccess();
}

testing::AssertionResult newborn_kept(const World& before, const World& after, const Settings& settings,
                                      const RecordingSurface& surface, int row)
{
    const Head now = head_of(after, row);
    // The row > 0 test comes before head_of because a birth from cur_n -1 fills row 0, which has
    // no row above it to read.
    if (!in_lower_right_quarter(now, surface) && !(row > 0 && now == head_of(after, row - 1)))
        return testing::AssertionFailure() << "newborn row " << row << " at (" << now.x << ", " << now.y << ")";
    // Starts at slot 1 because slot 0 is the head, which the birth does set.
    if (!same_slots_from(before, after, row, 1))
        return testing::AssertionFailure() << "the birth of row " << row << " touched its body";
    auto channel = [](int c) { return c >= 0 && c <= 256; };
    // Only mode 2 gives a newborn its own colour, with channels from 0 to 256 inclusive; in other
    // modes the colour left in the row must survive the birth.
    const bool colours_ok =
        settings.color_flg == 2
            ? channel(after.own_color_r[row]) && channel(after.own_color_g[row]) && channel(after.own_color_b[row])
            : same_own_colour(before, after, row);
    if (!colours_ok)
        return testing::AssertionFailure() << "newborn row " << row << " has a wrong own colour";
    return testing::AssertionSuccess();
}

// One wipe per live row at its last slot, then its head unless on an edge at 0.
testing::AssertionResult drew_live_rows(const World& after, const Settings& settings,
                                        const RecordingSurface& surface, int last, int length)
{
    const Color background = make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b);
    // `p` walks through the recorded points and advances once per expected point, so order matters
    // as well as content. Three live rows give 6 points, or 5 if one head stands on an edge at 0.
    std::size_t p = 0;
    for (int row = 0; row <= last; ++row) {
        // Uses the slot after the shift. At length 0 this is the head's own slot, so the wipe
        // comes first and the head is drawn over it.
        const Point wipe{after.body_x[row][length], static_cast<double>(after.body_y[row][length]), background};
        if (p >= surface.points.size() || surface.points[p] != wipe)
            return testing::AssertionFailure() << "row " << row << " was not wiped at its slot " << length;
        ++p;
        const Head head = head_of(after, row);
        if (head.x == 0 || head.y == 0)
            continue;
        // The bound is tested before indexing, so a missing point is a failure rather than a read
        // past the end. The finite test is needed because an infinite x would equal itself.
        if (p >= surface.points.size() || surface.points[p].x != head.x || surface.points[p].y != head.y ||
            !std::isfinite(head.x))
            return testing::AssertionFailure() << "row " << row << " head was not drawn where it stands";
        const Color drawn = surface.points[p].color;
        // Modes other than 1 and 2 leave the head's colour unchecked.
        if ((settings.color_flg == 1 &&
             drawn != make_color(settings.const_color_r, settings.const_color_g, settings.const_color_b)) ||
            (settings.color_flg == 2 &&
             drawn != make_color(after.own_color_r[row], after.own_color_g[row], after.own_color_b[row])))
            return testing::AssertionFailure() << "row " << row << " head drawn in colour " << drawn;
        ++p;
    }
    // Also covers a world with no live rows, where the loop does not run and a single point is one
    // too many.
    if (p != surface.points.size())
        return testing::AssertionFailure() << surface.points.size() - p << " points drawn beyond the live rows";
    return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult tick_kept_to_its_rows(const World& before, const World& after, const Settings& settings,
                                               const RecordingSurface& surface)
{
    // Rows 0..cur_n live, as far as the tables reach; slots 0..n_leng are in use.
    const int last = std::min<int>(before.cur_n, last_creature);
    // An n_leng of -5 counts as 0, and one beyond the table counts as last_segment, which keeps
    // length + 1 within what same_from accepts.
    const int length = std::clamp<int>(settings.n_leng, 0, last_segment);

    // The sum is done in int, so a cur_n of 32767 does not wrap and pass for a birth.
    const bool born = after.cur_n == before.cur_n + 1;
    if (after.cur_n != before.cur_n &&
        !(born && before.cur_n < settings.max_n && before.cur_n < last_creature && settings.fission > 0))
        return testing::AssertionFailure() << "cur_n went from " << before.cur_n << " to " << after.cur_n
                                           << " with max_n " << settings.max_n << " and fission " << settings.fission;

    // Goes through the whole table, not just the live rows, so a stray write to a dead row is
    // caught. With cur_n at -100 a birth only raises it to -99; no row matches, and all must be
    // unchanged.
    for (int row = 0; row <= last_creature; ++row) {
        testing::AssertionResult kept = testing::AssertionSuccess();
        if (row <= last)
            kept = live_row_kept(before, after, settings, surface, row, last, length);
        else if (born && row == after.cur_n)
            kept = newborn_kept(before, after, settings, surface, row);
        else if (!same_slots_from(before, after, row, 0) || !same_own_colour(before, after, row))
            kept = testing::AssertionFailure() << "row " << row << " is not alive but changed";
        if (!kept)
            return kept;
    }
    // `last` comes from before the tick, so a newborn is not expected to be drawn until the next
    // one.
    return drew_live_rows(after, settings, surface, last, length);
}

}  // namespace tavscr::soak
