// What the settings dialog says when confirming could not save the settings.
#pragma once

#include <string_view>

namespace tavscr {

// UTF-8; %1 stands for the file as the platform spells paths, %2 for the reason the save gave.
inline constexpr std::string_view save_failure_message =
    "動作環境を保存できませんでした。\n\nファイル: %1\n理由: %2\n\n変更した設定は今回の動作にだけ使われます。";

}  // namespace tavscr
