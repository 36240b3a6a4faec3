// The Win32 ids of the dialogs' controls and menu commands, named as the controls are.
#pragma once

#include <array>
#include <string_view>

namespace tavscr {

// In the order of form3_controls(), which a test holds them to.
#define TAVSCR_FORM3_CONTROLS(X)                                                                                  \
    X(Label1) X(HScroll1) X(Text1) X(Label2) X(Label3) X(Label4) X(HScroll2) X(Text2) X(Label5) X(Label6)         \
    X(Label8) X(HScroll3) X(Text3) X(Label9) X(Label10) X(Label11) X(HScroll4) X(Text4) X(Label12) X(Label13)     \
    X(Label29) X(HScroll11) X(Text5) X(Label28) X(Label25) X(Label15) X(Option1) X(Label16) X(Option2) X(Label17) \
    X(Option3) X(Label30) X(Label18) X(HScroll5) X(Label19) X(HScroll6) X(Label20) X(HScroll7) X(Label14)         \
    X(Frame1) X(Label26) X(Check1) X(Label24) X(Label21) X(HScroll8) X(Label22) X(HScroll9) X(Label23)           \
    X(HScroll10) X(Label27) X(Command1)

// In the order of form2_controls().
#define TAVSCR_FORM2_CONTROLS(X) X(Label1) X(Label2) X(Label4) X(Line1) X(Label5) X(Command1)

// In the order of form3_menu.
#define TAVSCR_FORM3_MENU(X) X(help) X(about) X(close)

#define TAVSCR_ID_NAME(name) name,
#define TAVSCR_ID_TEXT(name) #name,

enum class Form3Id : int { before_first = 1000, TAVSCR_FORM3_CONTROLS(TAVSCR_ID_NAME) };
enum class Form2Id : int { before_first = 2000, TAVSCR_FORM2_CONTROLS(TAVSCR_ID_NAME) };
enum class Form3MenuId : int { before_first = 3000, TAVSCR_FORM3_MENU(TAVSCR_ID_NAME) };

inline constexpr std::array form3_id_names{TAVSCR_FORM3_CONTROLS(TAVSCR_ID_TEXT)};
inline constexpr std::array form2_id_names{TAVSCR_FORM2_CONTROLS(TAVSCR_ID_TEXT)};
inline constexpr std::array form3_menu_id_names{TAVSCR_FORM3_MENU(TAVSCR_ID_TEXT)};

#undef TAVSCR_ID_TEXT
#undef TAVSCR_ID_NAME

// The id of the control or command at this place of its table.
template <typename Id>
constexpr int id_at(std::size_t index)
{
    return static_cast<int>(Id::before_first) + 1 + static_cast<int>(index);
}

}  // namespace tavscr
