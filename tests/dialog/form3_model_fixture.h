// The dialog's model over settings and two screens' creature worlds, read by control name.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

#include "dialog/form3_model.h"
#include "settings/settings.h"
#include "sim/world.h"

namespace tavscr {

class Form3ModelFixture : public testing::Test {
protected:
    Settings settings;
    std::array<World, 2> worlds;  // the saver runs one world per screen
    std::optional<Form3Model> model;

    Form3ModelFixture()
    {
        for (World& world : worlds)
            world.cur_n = 1;
        model.emplace(settings, std::vector<World*>{&worlds[0], &worlds[1]});
    }

    // A model made afresh and opened on the settings as they now are.
    Effects reopen()
    {
        model.emplace(settings, std::vector<World*>{&worlds[0], &worlds[1]});
        return model->open();
    }

    const ControlState& state(std::string_view name) const { return model->state(name); }
    int value(std::string_view scroll) const { return state(scroll).value; }
    const std::string& text(std::string_view name) const { return state(name).text; }
};

// The five numeric rows' indices in numeric_rows.
enum Row : std::size_t { max_n_row, timer_int_row, fission_row, n_leng_row, n_size_row };
enum Channel : std::size_t { red, green, blue };

}  // namespace tavscr
