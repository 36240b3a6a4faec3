// Where the program looks for its dialog module, and the one line it gets when the module is no good.
#include "program/linux/dialog_module_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

TEST(DialogModuleFile, BesideTheProgramWhereItLiesThereElseInTheInstalledFolder)
{
    const testing::ScratchFolder scratch;
    const fs::path program = scratch.path() / "program";
    const fs::path installed = scratch.path() / "installed";
    fs::create_directories(program);
    // Taken from the module that was built, so the test follows its file name.
    const fs::path module_name = fs::path(TAVSCR_BUILT_MODULE).filename();

    // The installed folder was never created: the answer is a path to try, not proof that a file
    // is there.
    EXPECT_EQ(dialog_module_file(program, installed), installed / module_name);
    EXPECT_EQ(dialog_module_file({}, installed), installed / module_name) << "no program folder known";
    // One byte is enough: the choice depends on the file being there, not on its being a module.
    std::ofstream(program / module_name).put('x');
    EXPECT_EQ(dialog_module_file(program, installed), program / module_name);
}

TEST(DialogModuleLoader, AMissingOrBrokenModuleGivesOneLineAndNoModule)
{
    const testing::ScratchFolder scratch;
    // Named like a module but plain text, so the loading itself has to fail.
    const fs::path text_file = scratch.path() / "tavscr-dialogs.so";
    std::ofstream(text_file) << "not an ELF file\n";
    const struct {
        const char* name;
        fs::path file;
        const char* says;
    } cases[] = {
        {"missing", scratch.path() / "none.so", "not installed"},
        {"no shared object", text_file, "cannot be loaded"},
        {"no entry", TAVSCR_NOT_A_MODULE, "is no dialog module"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        int argc = 1;
        // An array of its own, since argv needs characters that may be written to, which a string
        // literal does not allow.
        char name[] = "tavscr";
        char* argv[] = {name, nullptr};
        std::string error;
        EXPECT_EQ(load_dialog_module(each.file, &argc, argv, error), nullptr);
        EXPECT_TRUE(error.starts_with("tavscr: ")) << error;
        EXPECT_NE(error.find(each.says), std::string::npos) << error;
        // The full path tells the user which of the possible places was tried.
        EXPECT_NE(error.find(each.file.string()), std::string::npos) << error;
        // The text comes without a line feed; whoever prints it adds one.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tavscr
