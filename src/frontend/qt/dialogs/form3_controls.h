// The settings dialog's widgets, made from its layout table as they stand before the settings load.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/dialog/form3_layout.h"

class QAction;
class QDialog;
class QWidget;

namespace tavscr {

class CommandMenuBar;

// Each widget's objectName is its control's name; the dialog owns them all.
struct Form3Widgets {
    CommandMenuBar* menu_bar = nullptr;
    std::array<QAction*, form3_menu.size()> menu{};  // parallel to form3_menu
    std::vector<QWidget*> controls;                  // parallel to form3_controls()

    template <typename Widget>
    Widget* named(std::string_view name) const
    {
        return static_cast<Widget*>(controls[form3_index(name)]);
    }
};

// Builds the menu bar and the client area on form3, which must have no layout yet, captioned in
// the language given.
void create_form3_controls(QDialog& form3, Form3Widgets& widgets, Language language);

}  // namespace tavscr
