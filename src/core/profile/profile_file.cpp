// A profile file: read as a regular file and decoded, saved in its own encoding through the platform's save_file.
#include "core/profile/profile_file.h"

#include <optional>
#include <utility>

#include "core/profile/file_save.h"
#include "core/profile/regular_file.h"
#include "core/profile/text_encoding.h"

namespace tavscr {
namespace {

constexpr const char* unreadable_encoding =
    "the file's text is in an encoding that cannot be read (UTF-16 big-endian or UTF-32), or cut short";

}  // namespace

struct ProfileFile::Read {
    std::filesystem::path path;
    RegularFile file;                       // as read: a save may need the old bytes
    std::optional<TextEncoding> encoding;   // nothing when the text cannot be read
    std::string text;
};

ProfileFile::ProfileFile(const std::filesystem::path& path, std::size_t max_bytes)
{
    Read found{path, read_regular_file(path, max_bytes), std::nullopt, {}};
    if (found.file.status == RegularFile::Status::read) {
        if (std::optional<DecodedText> decoded = decode_text(found.file.bytes)) {
            found.encoding = decoded->encoding;
            found.text = std::move(decoded->text);
        }
    } else if (found.file.status == RegularFile::Status::missing) {
        found.encoding = TextEncoding::plain;  // what a new file is written in
    }
    read = std::make_unique<const Read>(std::move(found));
}

ProfileFile::~ProfileFile() = default;

ProfileFile::Status ProfileFile::status() const
{
    if (!read->encoding) {
        return Status::unusable;
    }
    return read->file.status == RegularFile::Status::read ? Status::read : Status::missing;
}

const std::string& ProfileFile::text() const
{
    return read->text;
}

WriteResult ProfileFile::refusal() const
{
    if (read->file.status == RegularFile::Status::read && !read->encoding) {
        return {false, unreadable_encoding, SaveFailure::unreadable_encoding};
    }
    return {false, read->file.reason(), read->file.failure()};
}

WriteResult ProfileFile::save(std::string_view new_text, const FileWrites* writes) const
{
    return save_file(read->path, encode_text(new_text, read->encoding.value_or(TextEncoding::plain)), read->file,
                     writes ? *writes : system_file_writes());
}

}  // namespace tavscr
