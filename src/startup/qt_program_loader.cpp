// The Qt module found as the program's other files are: beside it first, else where an install puts it.
#include "startup/qt_program_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "posix/program_folder.h"
#include "startup/qt_program.h"

namespace tavscr {

namespace {

constexpr char module_name[] = "tavscr-qt.so";

std::filesystem::path module_path()
{
    const std::filesystem::path beside = program_folder() / module_name;
    if (std::error_code error; !program_folder().empty() && std::filesystem::exists(beside, error))
        return beside;
    return std::filesystem::path(TAVSCR_MODULE_DIR) / module_name;
}

}  // namespace

int run_qt_program(int argc, char** argv)
{
    const std::filesystem::path path = module_path();
    // Never closed: the process ends in it, and Qt's exit handlers need its code.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<decltype(&tavscr_qt_program)>(dlsym(module, "tavscr_qt_program"))
                              : nullptr;
    if (!entry) {
        std::cerr << "tavscr: the saver's window and dialog module cannot be loaded: " << dlerror() << '\n';
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace tavscr
