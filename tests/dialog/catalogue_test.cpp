// The two languages: every Japanese text exactly as it always was, and English for each of them.
#include "core/dialog/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/dialog/accessible_names.h"
#include "core/dialog/form2_layout.h"
#include "core/dialog/form3_layout.h"
#include "core/dialog/help_content.h"
#include "core/dialog/save_failure_message.h"

namespace tavscr {
namespace {

// Every text the dialog, its menu, the About box, the help window and the refused save show.
std::vector<std::string> shown_texts(Language language)
{
    // The order of the pushes matters: one test compares the whole list with a literal one, and
    // another pairs the Japanese and English lists index by index. A text added here needs its
    // place in the expected list too.
    std::vector<std::string> texts{std::string(translated(form3_window.caption, language)),
                                   std::string(translated(form2_window.caption, language)),
                                   std::string(translated(help_window_title, language)),
                                   std::string(save_failure_message(language))};
    for (const MenuItem& item : form3_menu)
        texts.emplace_back(translated(item.caption, language));
    // Controls without a caption show nothing to translate and are left out, so a caption that is
    // empty in one language alone would make the two lists differ in length.
    for (const auto& controls : {form3_controls(language), form2_controls(language)})
        for (const LayoutControl& control : controls)
            if (!control.caption.empty())
                texts.push_back(control.caption);
    // Counts through the enumeration by value, which relies on SaveFailure starting at 0 without
    // gaps and on other being its last value.
    for (int kind = 0; kind <= static_cast<int>(SaveFailure::other); ++kind)
        texts.emplace_back(failure_text(static_cast<SaveFailure>(kind), language));
    // The markers themselves are passed as the file and the reason, so the messages come back with
    // "%1" and "%2" still in place and can be compared as templates.
    for (const HelpRead read : {HelpRead::missing, HelpRead::not_regular, HelpRead::too_large, HelpRead::failed})
        texts.push_back(help_content(read, "", "%1", language, "%2").text);
    // Two contents that are read but refused: \xff can't occur in UTF-8, while \x01 is valid UTF-8
    // but a control character. Each brings its own message.
    for (const std::string_view bytes : {"\xff", "\x01"})
        texts.push_back(help_content(HelpRead::read, bytes, "%1", language).text);
    // The colour components screen readers say, once each: those of the last colour group.
    for (const AccessibleName& name : form3_accessible_names())
        if (!name.component.empty() && name.label == form3_accessible_names().back().label)
            texts.emplace_back(translated(name.component, language));
    return texts;
}

bool is_ascii(std::string_view text)
{
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Joins each "%" and the character after it, in order of appearance: a text with "%1" and later
// "%2" gives "%1%2". A "%" at the very end is ignored. As order counts, a translation that swaps
// its placeholders doesn't match.
std::string placeholders_of(std::string_view text)
{
    std::string found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1))
        found += text.substr(at, 2);
    return found;
}

TEST(Catalogue, JapaneseShowsEveryTextByteForByteAsTheProgramAlwaysHas)
{
    const std::vector<std::string> expected{
        "タボリンの動作環境", "ヴァージョン情報", "タボリンのヘルプ",
        "動作環境を保存できませんでした。\n\nファイル: %1\n理由: %2\n\n変更した設定は今回の動作にだけ使われます。",
        "ヘルプ(&H)", "タボリンについて(&A)", "閉じる(&C)",
        // The settings dialog, in the order of its controls.
        "タボリンの最大数", "1", "1", "30", "タボリンの活動速度", "10", "速い", "遅い",
        "タボリンの繁殖力", "10", "低い", "高い", "タボリンの長さ", "50", "短い", "長い",
        "タボリンの大きさ", "50", "小さい", "大きい", "タボリンの色", "ランダム",
        "\xe3\x83\xa6\xef\xbc\x8d\xe3\x82\xb6\xe6\x8c\x87\xe5\xae\x9a ",  // ユ, a full-width dash, ザ指定 and a blank
        "個体差", "背景の色", "中間色", "動作環境の設定",
        // The About box.
        "タボリンスクリーンセーバー", "Version 1.30  at 94.09.22",
        "作者: tavscr の開発者たち\n連絡先: 配布元の窓口まで", "(C) 1994 tavscr の開発者たち", "OK",
        // The reasons of a refused save, in the order of SaveFailure.
        "このファイルへの書き込みが許可されていません", "ファイルが読み取り専用になっています",
        "読み取り専用のドライブにあります", "ディスクの空きがありません", "ほかのプログラムがファイルを使用中です",
        "ほかのプログラムがファイルを変更しました", "ほかのプログラムが同じ名前のファイルを作りました",
        "ファイルではなく、フォルダーか装置です", "ファイルが大きすぎます", "ファイルの文字コードを読み取れません",
        "ファイルを読み取れません", "保存先のフォルダーがありません", "保存先のフォルダーと同じ名前のファイルがあります",
        "リンクをたどれません", "ディスクの読み書きに失敗しました", "予期しないエラーが起きました",
        // The help window's messages.
        "ヘルプファイル %1 が見つかりません。", "ヘルプファイル %1 は通常のファイルではないため、開きません。",
        "ヘルプファイル %1 は大きすぎるため表示できません（256 KiB まで）。", "ヘルプファイル %1 を開けません。\n%2",
        "ヘルプファイル %1 は UTF-8 のテキストではないため表示できません。",
        "ヘルプファイル %1 には文字でないバイトが含まれているため表示できません。",
        // A colour scroll bar's component, said after its group's caption.
        "赤", "緑", "青",
    };
    // Comparing whole vectors also catches a text that is missing, added or moved, not just one
    // that is reworded.
    EXPECT_EQ(shown_texts(Language::japanese), expected);
}

TEST(Catalogue, EveryJapaneseTextHasItsEnglishAndEveryMessageIsOneOfThem)
{
    const std::vector<std::string> japanese = shown_texts(Language::japanese);
    const std::vector<std::string> english = shown_texts(Language::english);
    // Must stop the test on failure, since the loop below uses one index for both lists.
    ASSERT_EQ(japanese.size(), english.size());
    for (std::size_t i = 0; i < japanese.size(); ++i) {
        // A text the catalogue lacks comes back unchanged, so its Japanese characters fail this
        // check.
        EXPECT_TRUE(is_ascii(english[i])) << "no English for: " << japanese[i];
        EXPECT_EQ(placeholders_of(english[i]), placeholders_of(japanese[i])) << english[i];
        // Both directions are checked: ASCII texts such as "OK" or "50" must stay the same in
        // English, and a text with Japanese characters must change.
        EXPECT_EQ(english[i] == japanese[i], is_ascii(japanese[i])) << english[i];
    }
    // The reverse check: a catalogue entry whose Japanese is no longer shown anywhere, perhaps
    // after a rewording, fails here. The set merges repeated texts such as "10".
    const std::set<std::string> shown(japanese.begin(), japanese.end());
    for (const Translation& message : english_catalogue())
        EXPECT_TRUE(shown.contains(std::string(message.japanese))) << "no text of the program: " << message.japanese;
}

TEST(Catalogue, EnglishMenuCommandsKeepTheirAltKeys)
{
    for (const MenuItem& item : form3_menu) {
        const std::string_view japanese = item.caption;
        const std::string_view english = translated(japanese, Language::english);
        const std::size_t mark = english.find('&');
        // Stops before the character after the mark is read, because npos + 1 would wrap round to
        // the first character.
        ASSERT_NE(mark, std::string_view::npos) << english;
        EXPECT_EQ(english.find('&', mark + 1), std::string_view::npos) << english;
        // The Japanese captions carry their key as a capital in brackets, as in "(&H)", whereas an
        // English one may mark a letter within a word; raising it to upper case lets "&h" match
        // "H".
        EXPECT_EQ(std::toupper(static_cast<unsigned char>(english[mark + 1])), japanese[japanese.find('&') + 1])
            << english;
    }
}

TEST(Catalogue, ATextItLacksStaysAsWritten)
{
    // This fallback is what lets callers pass any caption through translated, including numbers
    // and names that have no entry.
    EXPECT_EQ(translated("未訳の文", Language::english), "未訳の文");
    EXPECT_EQ(translated("", Language::english), "");
}

}  // namespace
}  // namespace tavscr
