// What the settings dialog says when confirming could not save the settings.
#include "dialog/save_failure_message.h"

namespace tavscr {

std::string save_failure_message(std::string_view file, std::string_view reason)
{
    return "動作環境を保存できませんでした。\n\nファイル: " + std::string(file) + "\n理由: " + std::string(reason) +
           "\n\n変更した設定は今回の動作にだけ使われます。";
}

}  // namespace tavscr
