// The names a save gives its temporary files beside a file, on every platform.
#include "core/profile/temporary_name.h"

#include <random>
#include <string_view>
#include <type_traits>

namespace tavscr {
namespace {

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t suffix_length = 6;

// In the platform's own characters, as file names are compared there.
std::filesystem::path::string_type temporary_prefix(const std::filesystem::path& file)
{
    std::filesystem::path prefix(".");
    prefix += file.filename();
    prefix += ".tavscr-save-";
    return prefix.native();
}

bool is_letter(std::filesystem::path::value_type c)
{
    const auto code = static_cast<std::make_unsigned_t<std::filesystem::path::value_type>>(c);
    return code < 128 && letters.find(static_cast<char>(code)) != std::string_view::npos;
}

}  // namespace

std::filesystem::path temporary_name(const std::filesystem::path& file)
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::filesystem::path::string_type name = temporary_prefix(file);
    for (std::size_t i = 0; i < suffix_length; ++i)
        name += static_cast<std::filesystem::path::value_type>(letters[pick(device)]);
    return file.parent_path() / name;
}

bool is_temporary_name(const std::filesystem::path& file, const std::filesystem::path& name)
{
    const auto prefix = temporary_prefix(file);
    const auto& text = name.native();
    if (text.size() != prefix.size() + suffix_length || text.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < text.size(); ++i)
        if (!is_letter(text[i]))
            return false;
    return true;
}

}  // namespace tavscr
