// The Win32 dialog's own parts: ids named as the tables name the controls, line ends, the owner switch.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/dialog/form2_layout.h"
#include "core/dialog/form3_layout.h"
#include "frontend/win32/control_ids.h"
#include "frontend/win32/wide_text.h"
#include "program/windows/dialog_owner.h"

namespace tavscr {
namespace {

// Compares the two lists place by place, so a name that exists but sits at another index fails
// too.
template <typename Names, typename Table, typename NameOf>
void expect_same_names(const Names& ids, const Table& table, NameOf name_of)
{
    // Equal sizes come first because the loop indexes the table by the ids' count. A failed
    // assertion leaves only this helper, and the caller goes on to its next table.
    ASSERT_EQ(ids.size(), table.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], name_of(table[i])) << i;
}

TEST(ControlIds, NameEveryControlAndCommandInTheTablesOrder)
{
    const auto name = [](const auto& entry) { return entry.name; };
    expect_same_names(form3_id_names, form3_controls(), name);
    expect_same_names(form2_id_names, form2_controls(), name);
    expect_same_names(form3_menu_id_names, form3_menu, name);
    // The name lists alone say nothing about the enumerators' values; this ties one of them to its
    // place in the table.
    EXPECT_EQ(static_cast<int>(Form3Id::HScroll10), id_at<Form3Id>(form3_index("HScroll10")));
}

TEST(WideText, JapaneseAndEveryLineEndBecomeCrLf)
{
    EXPECT_EQ(wide_from_utf8("タボリン"), L"\x30bf\x30dc\x30ea\x30f3");
    // A lone LF, a lone CR and a ready CR LF each give one CR LF, so the pair after "b" is not
    // doubled and "\n\n" keeps its empty line.
    EXPECT_EQ(with_crlf(L"a\nb\r\nc\rd\n\ne\r"), L"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
}

TEST(DialogOwner, IsTheWindowNamedAfterTheSwitchWhenItIsOne)
{
    // Message-only: the tests run without a display.
    HWND window = CreateWindowExW(0, L"STATIC", L"owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    const std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(window));
    EXPECT_EQ(dialog_owner(L"/c:" + handle), window);
    EXPECT_EQ(dialog_owner(L" /C " + handle), window);
    DestroyWindow(window);
    // The fourth entry is the handle accepted above, refused now only because its window is
    // destroyed; the last number is too large for 64 bits.
    const std::wstring not_windows[] = {L"/c", L"/c:", L"/c:abc", L"/c:" + handle, L"/c:99999999999999999999999"};
    for (const std::wstring& arguments : not_windows)
        EXPECT_EQ(dialog_owner(arguments), nullptr) << std::string(arguments.begin(), arguments.end());
}

}  // namespace
}  // namespace tavscr
