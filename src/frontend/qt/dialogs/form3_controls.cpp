// Builds the settings dialog's widgets from its layout table, as they stand before the settings load.
#include "frontend/qt/dialogs/form3_controls.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "core/dialog/accessible_names.h"
#include "core/dialog/catalogue.h"
#include "frontend/qt/dialogs/command_menu_bar.h"
#include "frontend/qt/dialogs/fixed_dialog.h"
#include "frontend/qt/dialogs/layout_widgets.h"
#include "frontend/qt/twips_scale.h"

namespace tavscr {

namespace {

void create_menu_bar(QDialog& form3, Form3Widgets& widgets, Language language)
{
    widgets.menu_bar = new CommandMenuBar(&form3);
    for (std::size_t i = 0; i < form3_menu.size(); ++i) {
        QAction* action = widgets.menu_bar->addAction(from_utf8(translated(form3_menu[i].caption, language)));
        action->setObjectName(from_utf8(form3_menu[i].name));
        widgets.menu[i] = action;
    }
}

void set_tab_order(const Form3Widgets& widgets)
{
    for (std::size_t i = 1; i < form3_tab_order.size(); ++i)
        QWidget::setTabOrder(widgets.named<QWidget>(form3_tab_order[i - 1]), widgets.named<QWidget>(form3_tab_order[i]));
}

// The uncaptioned controls get the names a screen reader says: the captions of the labels beside
// them, so in the dialog's language.
void name_controls(const Form3Widgets& widgets, Language language)
{
    for (const AccessibleName& name : form3_accessible_names()) {
        const std::string caption = widgets.named<QLabel>(name.label)->text().toStdString();
        widgets.named<QWidget>(name.control)->setAccessibleName(from_utf8(accessible_name(name, caption, language)));
    }
}

}  // namespace

void create_form3_controls(QDialog& form3, Form3Widgets& widgets, Language language)
{
    const TwipsScale scale;
    create_menu_bar(form3, widgets, language);

    auto* client = new QWidget(&form3);
    client->setFixedSize(scale.size(form3_window.client_width, form3_window.client_height));
    // Labels, buttons and the frame are transparent and so take this colour; text fields and
    // scroll bars draw with other palette roles and keep the platform's colours.
    fill_background(*client, *form3_window.background);
    for (const LayoutControl& control : form3_controls(language)) {
        QWidget* parent = control.parent.empty() ? client : widgets.named<QWidget>(control.parent);
        widgets.controls.push_back(create_control(control, *parent, scale));
    }
    set_tab_order(widgets);
    name_controls(widgets, language);

    auto* layout = new QVBoxLayout(&form3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(widgets.menu_bar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    place_client_area(form3, scale, form3_window.client_left, form3_window.client_top, client->y());
}

}  // namespace tavscr
