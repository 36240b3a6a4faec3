// The dialog's model over settings, read by control name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/dialog/form3_model.h"
#include "core/settings/settings.h"

namespace tavscr {

class Form3ModelFixture : public testing::Test {
protected:
    Settings settings;
    std::optional<Form3Model> model;

    Form3ModelFixture()
    {
        model.emplace(settings);
    }

    // A model made afresh and opened on the settings as they now are.
    Effects reopen()
    {
        model.emplace(settings);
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
