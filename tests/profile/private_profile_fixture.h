// What the profile read and save tests share: a scratch folder with tavscr.ini in it, a read and a save.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/profile/private_profile.h"
#include "scratch_folder.h"

namespace tavscr::testing {

class PrivateProfile : public ::testing::Test {
protected:
    std::filesystem::path dir() const { return temp.path(); }
    std::filesystem::path ini() const { return dir() / "tavscr.ini"; }

    std::string get(const char* key, std::size_t size = 4) const
    {
        return get_private_profile_string("Control", key, "dft", size, ini());
    }

    ProfileWriteResult save(const std::filesystem::path& file) const
    {
        const std::array<ProfileEntry, 2> entries = {{{"max_n", "010"}, {"fission", "005"}}};
        return write_private_profile_strings(file, "Control", entries);
    }

    ScratchFolder temp;
};

}  // namespace tavscr::testing
