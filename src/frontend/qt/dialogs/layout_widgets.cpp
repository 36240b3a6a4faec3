// Widgets made from a dialog's layout table, named, placed, captioned and coloured as it says.
#include "frontend/qt/dialogs/layout_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/qt/dialogs/focus_scroll_bar.h"
#include "frontend/qt/dialogs/legacy_fonts.h"
#include "frontend/qt/twips_scale.h"

namespace tavscr {

namespace {

void set_window_colour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

// A plain line in the text colour; what lies inside is the parent's or the widget's own background.
void single_line_border(QFrame& frame)
{
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(1);
}

// The window's colour would tint the frames the style draws from it; these keep the platform's.
void in_platform_colours(QWidget& widget)
{
    set_window_colour(widget, QApplication::palette().color(QPalette::Window));
}

void set_face(QWidget& widget, const LayoutControl& control)
{
    if (control.face == Face::system)
        widget.setFont(system_face(control.points));
    else if (control.face == Face::fixedsys)
        widget.setFont(fixedsys_face(control.points));
}

QLabel* label(const LayoutControl& control, QWidget& parent)
{
    auto* label = new QLabel(from_utf8(control.caption), &parent);
    if (control.kind == ControlKind::label) {
        label->setAlignment((control.alignment == Alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
        label->setWordWrap(control.wraps);
    }
    if (control.colour)
        fill_background(*label, *control.colour);
    if (control.kind == ControlKind::swatch)
        single_line_border(*label);
    return label;
}

QWidget* widget_of_kind(const LayoutControl& control, QWidget& parent)
{
    switch (control.kind) {
    case ControlKind::label:
    case ControlKind::colour_bar:
    case ControlKind::swatch:
        return label(control, parent);
    case ControlKind::scroll_bar: {
        auto* bar = new FocusScrollBar(control.minimum, control.maximum, control.value, &parent);
        in_platform_colours(*bar);
        return bar;
    }
    case ControlKind::text_field: {
        auto* field = new QLineEdit(from_utf8(control.caption), &parent);
        field->setContextMenuPolicy(Qt::NoContextMenu);  // the toolkit's menu is English, in a Japanese dialog
        in_platform_colours(*field);
        return field;
    }
    case ControlKind::option_button:
        return new QRadioButton(&parent);
    case ControlKind::check_box:
        return new QCheckBox(&parent);
    case ControlKind::frame: {
        // A frame of its own rather than a group box, which the style would fill with a tint of its own.
        auto* frame = new QFrame(&parent);
        single_line_border(*frame);
        return frame;
    }
    case ControlKind::line: {
        auto* line = new QFrame(&parent);
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setLineWidth(1);
        return line;
    }
    case ControlKind::push_button: {
        auto* button = new QPushButton(from_utf8(control.caption), &parent);
        button->setDefault(control.is_default);
        in_platform_colours(*button);
        return button;
    }
    }
    return nullptr;
}

}  // namespace

QString from_utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void fill_background(QWidget& widget, unsigned rgb)
{
    set_window_colour(widget, QColor::fromRgb(static_cast<QRgb>(rgb)));
    widget.setAutoFillBackground(true);
}

QWidget* create_control(const LayoutControl& control, QWidget& parent, const TwipsScale& scale)
{
    QWidget* widget = widget_of_kind(control, parent);
    widget->setObjectName(from_utf8(control.name));
    const TwipsRect& at = control.rect;
    if (control.kind == ControlKind::line)  // one pixel high, from its left end to its right end
        widget->setGeometry(scale.x(at.left), scale.y(at.top), scale.x(at.left + at.width) - scale.x(at.left), 1);
    else
        widget->setGeometry(scale.rect(at.left, at.top, at.width, at.height));
    set_face(*widget, control);
    return widget;
}

}  // namespace tavscr
