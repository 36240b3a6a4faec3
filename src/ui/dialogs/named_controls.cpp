// Gives the settings dialog's uncaptioned controls the names a screen reader says, from the labels beside them.
#include "ui/dialogs/named_controls.h"

#include <QLabel>

#include "dialog/accessible_names.h"
#include "ui/dialogs/form3_controls.h"
#include "ui/dialogs/layout_widgets.h"

namespace tavscr {

void name_form3_controls(const Form3Widgets& widgets)
{
    for (const AccessibleName& name : form3_accessible_names()) {
        const std::string caption = widgets.named<QLabel>(name.label)->text().toStdString();
        widgets.named<QWidget>(name.control)->setAccessibleName(from_utf8(accessible_name(name, caption)));
    }
}

}  // namespace tavscr
