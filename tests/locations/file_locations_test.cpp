// An installed copy keeps its settings in the user's folder whoever may write beside it; other copies beside themselves.
#include <gtest/gtest.h>

#include "core/locations/file_locations.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Builds a scratch tree with an install prefix, a look-alike folder and two symlinks, then runs
// file_locations on a table of program folders and compares the ini path it returns. Each row
// supplies its own installed list and a fixed answer to the write check, so real permissions and
// the user running the test do not matter. An installed program must get the path under config
// even when the check says writable; for other programs the check decides.
TEST(FileLocations, InstalledFoldersNeverKeepTheSettings)
{
    const testing::ScratchFolder scratch;
    const fs::path root = scratch.path();
    const fs::path libexec = root / "prefix" / "libexec" / "xscreensaver";
    const fs::path bin = root / "prefix" / "bin";
    const fs::path look_alike = root / "other" / "libexec" / "xscreensaver";
    for (const fs::path& folder : {libexec, bin, look_alike, root / "portable", root / "build", root / "elsewhere"})
        fs::create_directories(folder);
    // A second path to the installed libexec: comparing path text alone would miss the match and
    // put the settings beside the program.
    fs::create_directory_symlink(libexec, root / "elsewhere" / "xscreensaver");
    fs::create_directory_symlink(root / "prefix", root / "linked-prefix");
    const std::vector<fs::path> installed{libexec, bin};
    // The reverse case: the installed list goes through the link while the program path is the
    // direct one.
    const std::vector<fs::path> installed_through_link{root / "linked-prefix" / "libexec" / "xscreensaver",
                                                       root / "linked-prefix" / "bin"};
    const fs::path config = root / "config";

    const struct {
        const char* name;
        fs::path program;
        std::vector<fs::path> installed;
        bool may_write;  // root's view, or a user's own ~/.local install
        bool beside;
    } cases[] = {
        {"installed libexec, as root", libexec, installed, true, false},
        {"installed bin, as root", bin, installed, true, false},
        {"installed libexec, as a user", libexec, installed, false, false},
        {"a link to the installed folder from elsewhere", root / "elsewhere" / "xscreensaver", installed, true, false},
        {"a prefix configured through a link", libexec, installed_through_link, true, false},
        {"a portable copy", root / "portable", installed, true, true},
        {"a portable copy in a read-only folder", root / "portable", installed, false, false},
        {"the build tree", root / "build", installed, true, true},
        {"a folder named like the installed one", look_alike, installed, true, true},
        {"no installed folders, as on Windows", libexec, {}, true, true},
    };
    for (const auto& c : cases) {
        // The callback ignores which folder it is asked about, so may_write answers for whatever
        // file_locations probes.
        const FileLocations where = file_locations({.program = c.program, .installed = c.installed, .config = config},
                                                   [&](const fs::path&) { return c.may_write; });
        EXPECT_EQ(where.ini_path, c.beside ? c.program / "tavscr.ini" : config / "tavscr" / "tavscr.ini") << c.name;
    }
}

}  // namespace
}  // namespace tavscr
