// Soak: long runs of ticks under random settings from the whole 16-bit range, between random dialog actions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>

#include "core/sim/animation_tick.h"
#include "core/sim/clock_mixed_random.h"
#include "sim/recording_surface.h"
#include "soak/dialog_actions.h"
#include "soak/dialog_controls.h"
#include "soak/soak_random.h"
#include "soak/tick_check.h"
#include "ui/dialogs/form3_fixture.h"

namespace tavscr {
namespace {

using soak::SoakRandom;

// About 300 000 ticks and 30 000 actions: a few seconds here, well under a minute with the sanitizers.
constexpr int rounds = 120;
constexpr int actions_per_round = 250;

// Window sizes in twips: common screens, a point, nothing, the dialog's odd height, and
// screens taller than a vertical position can reach.
constexpr std::pair<double, double> window_sizes[] = {{28800, 16200}, {19200, 10800}, {15, 15},   {0, 0},
                                                      {7905, 5341},   {76800, 43200}, {1, 40000}};

constexpr std::int16_t Settings::*every_setting[] = {
    &Settings::timer_int,     &Settings::max_n,         &Settings::fission,        &Settings::n_leng,
    &Settings::n_size,        &Settings::color_flg,     &Settings::const_color_r,  &Settings::const_color_g,
    &Settings::const_color_b, &Settings::back_color_flg, &Settings::back_color_r,  &Settings::back_color_g,
    &Settings::back_color_b,
};

// The seed of a failed run can be given back to repeat it.
std::uint32_t soak_seed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("TAVSCR_SOAK_SEED").toUInt(&given);
    return given ? seed : 20240917u;
}

class SoakTest : public Form3Fixture {
protected:
    const std::uint32_t seed = soak_seed();
    SoakRandom random{seed};
    // A clock that moves on by itself keeps the run reproducible from the seed.
    ClockMixedRandom sim_random{[now = std::uint64_t{seed}]() mutable { return now += 1'000'003; }};
    test::RecordingSurface surface{28800, 16200};
    long ticks = 0;
    long actions = 0;

    // What a hand-edited file and a long-running saver leave behind: any number in every
    // setting and in cur_n, on a screen of any size.
    void hand_edit()
    {
        for (const auto setting : every_setting)
            settings.*setting = random.any_int16();
        // Half the time a population the tables can hold, so that most ticks move creatures.
        for (World* screen : worlds)
            screen->cur_n = random.chance(0.5) ? random.any_int16()
                                              : static_cast<std::int16_t>(random.between(-1, last_creature + 1));
        std::tie(surface.width, surface.height) = random.pick(window_sizes);
    }

    // One tick on every screen's world.
    testing::AssertionResult tick()
    {
        for (World* screen : worlds) {
            const World before = *screen;
            surface.points.clear();
            animation_tick(*screen, settings, surface, sim_random);
            ++ticks;
            if (testing::AssertionResult kept = soak::tick_kept_to_its_rows(before, *screen, settings, surface); !kept)
                return kept;
        }
        return testing::AssertionSuccess();
    }

    testing::AssertionResult no_cur_n_above_max_n() const
    {
        for (const World* screen : worlds)
            if (screen->cur_n > settings.max_n)
                return testing::AssertionFailure() << "cur_n " << screen->cur_n << " above max_n " << settings.max_n;
        return testing::AssertionSuccess();
    }
};

TEST_F(SoakTest, TicksAndDialogActionsUnderAnySettingsKeepEveryInvariant)
{
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        hand_edit();
        for (int n = random.between(500, 1500); n > 0; --n)
            ASSERT_TRUE(tick()) << "saver alone, cur_n " << worlds[0]->cur_n << ", " << worlds[1]->cur_n;

        ASSERT_NO_FATAL_FAILURE(open_active());
        dialog->setUpdatesEnabled(false);  // nothing here looks at pixels, and painting would take most of the time
        const soak::DialogControls controls = soak::find_controls(*dialog);
        ASSERT_TRUE(soak::shows_settings(controls, settings)) << "on opening";
        // Once Text1 has reacted, cur_n never again exceeds max_n: the reaction lowers it and
        // births stop at max_n.
        bool max_n_reacted = false;
        for (int a = 0; a < actions_per_round; ++a) {
            const QString text1 = controls.numbers[0].text->text();
            const QWidget* focused = dialog->focusWidget();
            const std::int16_t back_color_flg = settings.back_color_flg;
            const std::string action = soak::random_action(*dialog, controls, random);
            ++actions;
            if (a % 32 == 0)
                QCoreApplication::processEvents();  // what the event loop does between reactions
            ASSERT_TRUE(dialog->isVisible()) << action << " closed the dialog";
            ASSERT_TRUE(soak::shows_settings(controls, settings)) << "after " << action;
            // A click on Check1 may change the component after the focus left its scroll bar.
            if (focused != dialog->focusWidget() && settings.back_color_flg == back_color_flg) {
                ASSERT_TRUE(soak::let_go_at_component(controls, settings, focused)) << "after " << action;
            }
            max_n_reacted = max_n_reacted || controls.numbers[0].text->text() != text1;

            for (int n = random.between(0, 12); n > 0; --n)
                ASSERT_TRUE(tick()) << "after " << action;
            if (max_n_reacted) {
                ASSERT_TRUE(no_cur_n_above_max_n()) << "after " << action;
            }
        }
        dialog.reset();  // closed without saving
    }
    std::cout << "soak: " << ticks << " ticks, " << actions << " dialog actions, " << rounds << " rounds, seed "
              << seed << '\n';
    RecordProperty("ticks", std::to_string(ticks));
    RecordProperty("dialog_actions", std::to_string(actions));
}

}  // namespace
}  // namespace tavscr
