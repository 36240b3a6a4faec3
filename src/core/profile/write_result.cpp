// What a system error means to the user, from its portable condition, which every platform's error category gives.
#include "core/profile/write_result.h"

namespace tavscr {
namespace {

struct Meaning {
    std::errc condition;
    SaveFailure failure;
};

constexpr Meaning meanings[] = {
    {std::errc::permission_denied, SaveFailure::not_permitted},
    {std::errc::operation_not_permitted, SaveFailure::not_permitted},
    {std::errc::read_only_file_system, SaveFailure::read_only_drive},
    {std::errc::no_space_on_device, SaveFailure::disk_full},
    {std::errc::device_or_resource_busy, SaveFailure::in_use},
    {std::errc::text_file_busy, SaveFailure::in_use},
    {std::errc::is_a_directory, SaveFailure::not_a_file},
    {std::errc::no_such_file_or_directory, SaveFailure::no_folder},
    {std::errc::not_a_directory, SaveFailure::not_a_folder},
    {std::errc::too_many_symbolic_link_levels, SaveFailure::link_loop},
    {std::errc::io_error, SaveFailure::device_error},
};

}  // namespace

SaveFailure failure_of(std::error_code error)
{
    const std::error_condition condition = error.default_error_condition();
    for (const Meaning& meaning : meanings) {
        if (condition == meaning.condition) {
            return meaning.failure;
        }
    }
    return SaveFailure::other;
}

WriteResult failed_step(std::string_view what, std::error_code error)
{
    return {false, std::string(what) + ": " + error.message(), failure_of(error)};
}

}  // namespace tavscr
