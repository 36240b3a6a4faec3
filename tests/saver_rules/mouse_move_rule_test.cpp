// The mouse-move rule: the first report is only remembered, and only (0, 0) means "nothing yet".
#include <gtest/gtest.h>

#include <vector>

#include "core/saver_rules/mouse_move_rule.h"

namespace tavscr {
namespace {

// Plays sequences of pointer reports, in twips, into a MouseMoveRule and compares its answer to
// each report with the expected one. The rule carries the remembered place from report to report,
// so each sequence gets a rule of its own and its order matters.
struct Report {
    double x;
    double y;
    bool ends;
};

struct MoveCase {
    const char* name;
    std::vector<Report> reports;  // in order; each says whether it ends the saver
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MouseMoveRuleTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MouseMoveRuleTest, EndsOnlyWhereExpected)
{
    MouseMoveRule rule;
    int index = 0;
    for (const Report& report : GetParam().reports) {
        EXPECT_EQ(rule.ends_saver(report.x, report.y), report.ends)
            << "report " << index << " at (" << report.x << ", " << report.y << ")";
        ++index;
    }
}

// In OriginIsNeverRemembered both (0, 0) reports leave nothing remembered, (105, 45) is then
// remembered, and (120, 45) differs from it and ends the saver. The edge cases show that one zero
// coordinate still makes a place to remember.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MouseMoveRuleTest,
    testing::Values(
        MoveCase{"FirstReportIsRemembered", {{1500, 3000, false}, {1500, 3000, false}, {1515, 3000, true}}},
        MoveCase{"OneTwipIsAMove", {{1500, 3000, false}, {1500, 3001, true}}},
        MoveCase{"OriginIsNeverRemembered", {{0, 0, false}, {0, 0, false}, {105, 45, false}, {120, 45, true}}},
        MoveCase{"LeftEdgeIsRemembered", {{0, 750, false}, {0, 765, true}}},
        MoveCase{"TopEdgeIsRemembered", {{750, 0, false}, {765, 0, true}}},
        MoveCase{"LeftEdgeThenOriginIsAMove", {{0, 750, false}, {0, 0, true}}},
        MoveCase{"BackAtTheRememberedPlaceIsNoMove", {{300, 300, false}, {300, 300, false}}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavscr
