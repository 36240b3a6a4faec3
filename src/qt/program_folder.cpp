// The running program's folder, from the kernel's own link when there is one.
#include "qt/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <system_error>

namespace tavscr {

namespace {

std::filesystem::path running_program_file()
{
    // The kernel's link holds the path's bytes as they are, whatever their encoding,
    // and already names the file behind any symbolic link it was started through.
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return file;
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

}  // namespace

std::filesystem::path folder_of_program_file(const std::filesystem::path& program_file)
{
    if (!program_file.is_absolute() || !program_file.has_filename())
        return {};
    return program_file.parent_path();
}

std::filesystem::path program_folder()
{
    return folder_of_program_file(running_program_file());
}

}  // namespace tavscr
