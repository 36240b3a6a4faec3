// Names each case of a parameterised test, so that a failure and `ctest -R` say which one it is.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tavscr::test {

// For case structs that carry their own `name` (letters, digits and underscores).
inline constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

}  // namespace tavscr::test
