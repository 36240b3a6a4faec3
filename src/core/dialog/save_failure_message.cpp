// The dialog's words for each reason a save can fail, and the message that gives one.
#include "core/dialog/save_failure_message.h"

#include <cstddef>
#include <iterator>

#include "core/dialog/catalogue.h"

namespace tavscr {
namespace {

// Holds the dialog's wording for each save failure as a table indexed by the failure's own number.
// A check at compile time proves that row and number agree, which lets the lookup go straight to
// its row without searching. Both the reason and the message around it are passed through
// translated for the language asked for.
struct Reason {
    SaveFailure failure;
    std::string_view text;
};

// In the order of SaveFailure, one row for each.
constexpr Reason reasons[] = {
    {SaveFailure::not_permitted, "このファイルへの書き込みが許可されていません"},
    {SaveFailure::read_only_file, "ファイルが読み取り専用になっています"},
    {SaveFailure::read_only_drive, "読み取り専用のドライブにあります"},
    {SaveFailure::disk_full, "ディスクの空きがありません"},
    {SaveFailure::in_use, "ほかのプログラムがファイルを使用中です"},
    {SaveFailure::changed_by_another_program, "ほかのプログラムがファイルを変更しました"},
    {SaveFailure::name_taken, "ほかのプログラムが同じ名前のファイルを作りました"},
    {SaveFailure::not_a_file, "ファイルではなく、フォルダーか装置です"},
    {SaveFailure::too_large, "ファイルが大きすぎます"},
    {SaveFailure::unreadable_encoding, "ファイルの文字コードを読み取れません"},
    {SaveFailure::unreadable, "ファイルを読み取れません"},
    {SaveFailure::no_folder, "保存先のフォルダーがありません"},
    {SaveFailure::not_a_folder, "保存先のフォルダーと同じ名前のファイルがあります"},
    {SaveFailure::link_loop, "リンクをたどれません"},
    {SaveFailure::device_error, "ディスクの読み書きに失敗しました"},
    {SaveFailure::other, "予期しないエラーが起きました"},
};

constexpr bool in_order()
{
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        if (static_cast<std::size_t>(reasons[i].failure) != i) {
            return false;
        }
    }
    // The loop alone would pass a table that stops early. The count catches that, provided other
    // stays the last failure in the enumeration.
    return std::size(reasons) == static_cast<std::size_t>(SaveFailure::other) + 1;
}
static_assert(in_order(), "every SaveFailure needs its row, in order");

}  // namespace

std::string_view save_failure_message(Language language)
{
    return translated("動作環境を保存できませんでした。\n\nファイル: %1\n理由: %2\n\n変更した設定は今回の動作にだけ使われます。",
                      language);
}

std::string_view failure_text(SaveFailure failure, Language language)
{
    const auto row = static_cast<std::size_t>(failure);
    // A value outside the table gets the last row, the one for other, instead of reading past the
    // end.
    return translated(reasons[row < std::size(reasons) ? row : std::size(reasons) - 1].text, language);
}

}  // namespace tavscr
