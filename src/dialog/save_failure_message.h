// What the settings dialog says when confirming could not save the settings, in the dialog's language.
#pragma once

#include <string_view>

#include "profile/write_result.h"

namespace tavscr {

// UTF-8; %1 stands for the file as the platform spells paths, %2 for failure_text.
inline constexpr std::string_view save_failure_message =
    "動作環境を保存できませんでした。\n\nファイル: %1\n理由: %2\n\n変更した設定は今回の動作にだけ使われます。";

// The reason as the dialog words it: one short sentence, never the system's own message.
std::string_view failure_text(SaveFailure failure);

}  // namespace tavscr
