// The About box: the program's name, version and credits, closed by its one button.
#include "frontend/qt/dialogs/form2.h"

#include <QPushButton>

#include "core/dialog/catalogue.h"
#include "core/dialog/form2_layout.h"
#include "frontend/qt/dialogs/fixed_dialog.h"
#include "frontend/qt/dialogs/layout_widgets.h"
#include "frontend/qt/twips_scale.h"

namespace tavscr {

// Builds the About box from its layout table, one control per entry, then wires its button to
// accept the dialog.
Form2::Form2(Language language, QWidget* parent) : QDialog(parent, fixed_dialog_flags)
{
    const TwipsScale scale;
    setObjectName(from_utf8(form2_window.name));
    setWindowTitle(from_utf8(translated(form2_window.caption, language)));
    setFixedSize(scale.size(form2_window.client_width, form2_window.client_height));
    for (const LayoutControl& control : form2_controls(language))
        create_control(control, *this, scale);

    // Found by name, so the layout must hold a push button called Command1 and the loop must have
    // run.
    auto* Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    // Comes after setFixedSize because placement keeps the window's current size; 0 as there is no
    // menu bar above the client area.
    place_client_area(*this, scale, form2_window.client_left, form2_window.client_top, 0);
}

}  // namespace tavscr
