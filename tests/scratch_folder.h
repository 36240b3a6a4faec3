// A new empty folder of this user's under the temporary folder, removed with all it holds at the end.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace tavscr::testing {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device seed;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            folder = temp / ("tavscr-test-" + std::to_string(seed()));
            if (std::filesystem::create_directory(folder)) {
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
                return;
            }
        }
        throw std::runtime_error("no new folder under " + temp.string());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace tavscr::testing
