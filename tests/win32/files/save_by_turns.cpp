// The child of the kill test: saves two versions of the settings by turns until it is killed.
//   save_by_turns INI MAPPING_NAME
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/settings/settings_file.h"
#include "save_progress.h"
#include "save_versions.h"

int main(int argc, char** argv)
{
    using namespace tavscr;
    if (argc != 3)
        return 2;
    const std::filesystem::path ini = argv[1];
    const std::string mapping_name = argv[2];
    const HANDLE mapping = ::OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, mapping_name.c_str());
    auto* progress = static_cast<testing::SaveProgress*>(
        mapping ? ::MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(testing::SaveProgress)) : nullptr);
    if (!progress)
        return 3;
    // The time limit only guards against a lost kill.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool turn = false; std::chrono::steady_clock::now() < give_up; turn = !turn) {
        ++progress->begun;
        write_settings(turn ? testing::first_version() : testing::second_version(), ini);
        ++progress->finished;
    }
    return 0;
}
