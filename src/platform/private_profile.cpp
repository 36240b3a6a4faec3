// Profile read and write over a file; a save replaces the whole file atomically or not at all.
#include "platform/private_profile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/file_path.h"
#include "platform/profile_text.h"

namespace tavscr {
namespace {

// Anything larger is not a settings file; parsing it would only cost memory.
constexpr std::size_t max_profile_bytes = std::size_t{1} * 1024 * 1024;  // settings fill a few hundred bytes

struct FileBytes {
    enum class Status { read, missing, failed } status = Status::failed;
    std::string bytes;
    std::string reason;  // why it could not be read
};

FileBytes read_file(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {FileBytes::Status::missing, {}, {}};
    }
    if (error) {
        return {FileBytes::Status::failed, {}, error.message()};
    }
    if (std::filesystem::is_directory(status)) {
        return {FileBytes::Status::failed, {}, "it is a directory"};
    }
    QFile file(to_qstring(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {FileBytes::Status::failed, {}, file.errorString().toStdString()};
    }
    // Chunked, so a huge file costs no more than the limit even where size() is unknown.
    FileBytes contents{FileBytes::Status::read, {}, {}};
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            return {FileBytes::Status::failed, {}, file.errorString().toStdString()};
        }
        if (got == 0) {
            return contents;
        }
        contents.bytes.append(chunk.data(), static_cast<std::size_t>(got));
        if (contents.bytes.size() > max_profile_bytes) {
            return {FileBytes::Status::failed, {}, "the file is larger than 1 MiB"};
        }
    }
}

}  // namespace

std::string get_private_profile_string(std::string_view section, std::string_view key,
                                       std::string_view default_text, std::size_t size,
                                       const std::filesystem::path& file)
{
    FileBytes contents = read_file(file);
    std::string result(default_text);
    if (contents.status == FileBytes::Status::read) {
        result = ProfileText(std::move(contents.bytes)).value(section, key).value_or(result);
    }
    result.resize(std::min(result.size(), size > 0 ? size - 1 : 0));
    return result;
}

ProfileWriteResult write_private_profile_strings(const std::filesystem::path& file,
                                                 std::string_view section,
                                                 std::span<const ProfileEntry> entries)
{
    FileBytes contents = read_file(file);
    if (contents.status == FileBytes::Status::failed) {
        // Replacing a file we could not read would lose whatever else it holds.
        return {false, contents.reason};
    }
    ProfileText text(std::move(contents.bytes));
    for (const ProfileEntry& entry : entries) {
        text.set_value(section, entry.key, entry.value);
    }

    QSaveFile save(to_qstring(file));
    if (!save.open(QIODevice::WriteOnly)) {
        return {false, save.errorString().toStdString()};
    }
    const std::string& bytes = text.bytes();
    if (save.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        return {false, save.errorString().toStdString()};  // the temporary file is discarded
    }
    if (!save.commit()) {
        return {false, save.errorString().toStdString()};
    }
    return {true, {}};
}

}  // namespace tavscr
