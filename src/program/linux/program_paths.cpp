// Where the settings file and the help file are on POSIX systems, from the program's folder and the user's.
#include "program/linux/program_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/locations/file_locations.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/program_folder.h"

namespace tavscr {

namespace {

// As the save will find it: with the effective user's rights.
bool writable(const std::filesystem::path& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ProgramPaths program_paths(const ProgramFolders& folders)
{
    const FileLocations where = file_locations(folders, writable);
    return {where.help_path.string(), where.ini_path};
}

ProgramPaths program_paths()
{
    return program_paths({.program = program_folder(),
                          .installed = {TAVSCR_PROGRAM_DIR, TAVSCR_LINK_DIR},
                          .config = config_folder(),
                          .data = TAVSCR_DATA_DIR});
}

}  // namespace tavscr
