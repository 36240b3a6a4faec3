// The settings dialog's layout table: window, menu bar, every control and the tab order.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/dialog/language.h"
#include "core/dialog/layout_control.h"

namespace tavscr {

inline constexpr WindowLayout form3_window{"Form3", "タボリンの動作環境", 7905, 5340, 765, 1515, 0x80FFFF};

enum class MenuCommand { help, about, close };

struct MenuItem {
    std::string_view name;
    std::string_view caption;  // UTF-8; the letter after & is the mnemonic
    MenuCommand command;
};

inline constexpr std::array<MenuItem, 3> form3_menu{{
    {"help", "ヘルプ(&H)", MenuCommand::help},
    {"about", "タボリンについて(&A)", MenuCommand::about},
    {"close", "閉じる(&C)", MenuCommand::close},
}};

// The first has the focus when the dialog opens. Labels and the frame never take the focus; of
// the option buttons only the selected one does.
inline constexpr std::array<std::string_view, 21> form3_tab_order{
    "Command1", "HScroll1", "Text1",    "HScroll2",  "Text2",  "HScroll3", "Text3",
    "HScroll4", "Text4",    "Option1",  "Option2",   "HScroll5", "HScroll6", "HScroll7",
    "HScroll8", "HScroll9", "HScroll10", "Check1",   "Text5",  "HScroll11", "Option3",
};

// Every control as it stands before the settings load, parents before their children, captioned
// in the language given; the tables of both languages differ only in their captions.
std::span<const LayoutControl> form3_controls(Language language = Language::japanese);

// The position of the control named in form3_controls(); the name must be one of them.
std::size_t form3_index(std::string_view name);

}  // namespace tavscr
