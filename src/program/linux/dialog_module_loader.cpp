// The dialog module looked for beside the program, then in the installed folder, and loaded.
#include "program/linux/dialog_module_loader.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/posix/program_folder.h"

namespace tavscr {

std::filesystem::path dialog_module_file(const std::filesystem::path& program_folder,
                                         const std::filesystem::path& installed_folder)
{
    // With an error code, a failed look counts as no module there instead of throwing.
    std::error_code error;
    if (!program_folder.empty() && std::filesystem::exists(program_folder / TAVSCR_DIALOG_MODULE, error))
        return program_folder / TAVSCR_DIALOG_MODULE;
    // Returned without a look; load_dialog_module checks that the file exists.
    return installed_folder / TAVSCR_DIALOG_MODULE;
}

DialogModule* load_dialog_module(int* argc, char** argv, std::string& error)
{
    return load_dialog_module(dialog_module_file(program_folder(), TAVSCR_MODULE_DIR), argc, argv, error);
}

DialogModule* load_dialog_module(const std::filesystem::path& file, int* argc, char** argv, std::string& error)
{
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        error = "tavscr: the dialogs are not installed (no " + file.string() + ")";
        return nullptr;
    }
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not at its
    // first call. RTLD_LOCAL keeps the module's symbols out of the lookups of libraries loaded
    // later.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = "tavscr: the dialogs cannot be loaded: " + std::string(::dlerror());
        return nullptr;
    }
    using Entry = DialogModule* (*)(int*, char**);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "tavscr_dialog_module"));
    // Only a library without the entry point is closed again; none of its functions has been
    // called through this handle.
    if (!entry) {
        ::dlclose(module);
        error = "tavscr: the dialogs cannot be loaded: " + file.string() + " is no dialog module of tavscr";
        return nullptr;
    }
    // The handle is dropped without dlclose, so the module stays mapped and the returned pointer's
    // code stays valid until the process ends.
    return entry(argc, argv);
}

}  // namespace tavscr
