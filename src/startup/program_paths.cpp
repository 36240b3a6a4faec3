// Where the settings file and the help file are on POSIX systems, from the program's folder and the user's.
#include "startup/program_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include "locations/file_locations.h"
#include "posix/config_folder.h"
#include "qt/file_path.h"
#include "qt/program_folder.h"

namespace tavscr {

namespace {

// As the save will find it: with the effective user's rights.
bool writable(const std::filesystem::path& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ProgramPaths program_paths(const std::filesystem::path& program_folder,
                           const std::filesystem::path& config_folder,
                           const std::filesystem::path& data_folder)
{
    const FileLocations where = file_locations(program_folder, config_folder, data_folder, writable);
    return {to_qstring(where.help_path), where.ini_path};
}

ProgramPaths program_paths()
{
    return program_paths(program_folder(), config_folder(), TAVSCR_DATA_DIR);
}

}  // namespace tavscr
