// Builds the settings dialog's controls as they stand before the dialog loads the settings.
#include "ui/dialogs/form3_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "ui/dialogs/command_menu_bar.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/dialogs/focus_scroll_bar.h"
#include "ui/dialogs/form3_rows.h"
#include "ui/dialogs/legacy_fonts.h"
#include "qt/twips_scale.h"

namespace tavscr {

namespace {

// Twips: the client area, and where its top-left corner lies on the screen.
constexpr int client_width = 7905;
constexpr int client_height = 5340;
constexpr int client_left_on_screen = 765;
constexpr int client_top_on_screen = 1515;

// Twips: the parts that every numeric row shares.
constexpr int title_left = 600, title_width = 2055, title_height = 375;
constexpr int scroll_left = 2760, scroll_width = 2895, scroll_height = 255;
constexpr int text_left = 6000, text_width = 495, text_height = 285;
constexpr int legend_rise = 240, legend_height = 255;
constexpr int high_legend_left = 5280, high_legend_width = 615;

// Twips: the parts of the two colour groups.
constexpr int colour_bar_width = 375, colour_row_height = 255, colour_scroll_width = 1215;
constexpr int swatch_width = 495, swatch_height = 735;
constexpr int option_left = 240, option_label_left = 480, option_size = 255;

QColor colour_of(unsigned rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QString text_of(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void set_window_colour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

void fill_background(QWidget& widget, const QColor& colour)
{
    set_window_colour(widget, colour);
    widget.setAutoFillBackground(true);
}

// A plain line in the text colour; what lies inside is the parent's or the widget's own background.
void single_line_border(QFrame& frame)
{
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(1);
}

// The window's colour would tint the frames the style draws from it; these keep the platform's.
template <typename Widget>
Widget* in_platform_colours(Widget* widget)
{
    set_window_colour(*widget, QApplication::palette().color(QPalette::Window));
    return widget;
}

class Builder {
public:
    Builder(Form3Controls& ui, const TwipsScale& scale) : ui(ui), scale(scale) {}

    template <typename Widget, typename... Args>
    Widget* make(const Control<Widget>& control, QWidget* parent, const QRect& twips, Args... args) const
    {
        auto* widget = new Widget(args..., parent);
        widget->setObjectName(text_of(control.name));
        widget->setGeometry(scale.rect(twips.x(), twips.y(), twips.width(), twips.height()));
        ui.*control.member = widget;
        return widget;
    }

    QLabel* label(const CaptionedLabel& label, QWidget* parent, const QRect& twips) const
    {
        QLabel* widget = make(label.label, parent, twips);
        widget->setText(text_of(label.caption));
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return widget;
    }

    void numeric_row(const NumericRow& row, QWidget* client) const
    {
        label(row.title, client, {title_left, row.top, title_width, title_height});
        in_platform_colours(make(row.scroll, client, {scroll_left, row.top, scroll_width, scroll_height}, row.minimum,
                                 row.maximum, row.created));
        QLineEdit* text = in_platform_colours(make(row.text, client, {text_left, row.top, text_width, text_height}));
        text->setText(QString::number(row.created));
        text->setContextMenuPolicy(Qt::NoContextMenu);  // the toolkit's menu is English, in a Japanese dialog
        const int legend_top = row.top - legend_rise;
        label(row.low_legend, client, {row.low_legend_left, legend_top, row.low_legend_width, legend_height});
        label(row.high_legend, client, {high_legend_left, legend_top, high_legend_width, legend_height});
    }

    void colour_group(const ColourGroup& group, QWidget* parent) const
    {
        for (const ColourChannel& channel : group.channels) {
            QLabel* bar = make(channel.bar, parent, {group.bar_left, channel.top, colour_bar_width, colour_row_height});
            fill_background(*bar, colour_of(channel.bar_rgb));
            in_platform_colours(make(channel.scroll, parent,
                                     {group.scroll_left, channel.top, colour_scroll_width, colour_row_height}, 0,
                                     colour_maximum, 0));
        }
        QLabel* swatch = make(group.swatch, parent, {group.swatch_left, group.swatch_top, swatch_width, swatch_height});
        single_line_border(*swatch);
        fill_background(*swatch, Qt::black);
    }

    void option_buttons(QWidget* client) const
    {
        for (const OptionButton& option : tavscr::option_buttons) {
            make(option.button, client, {option_left, option.top, option_size, option_size});
            label(option.label, client, {option_label_left, option.top, option.label_width, option_size});
        }
        ui.Option1->setChecked(true);
    }

private:
    Form3Controls& ui;
    const TwipsScale& scale;
};

void create_menu_bar(QDialog& form3, Form3Controls& ui)
{
    ui.menu_bar = new CommandMenuBar(&form3);
    const auto command = [&ui](QAction* Form3Controls::*member, const char* name, const char* caption) {
        QAction* action = ui.menu_bar->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        ui.*member = action;
    };
    command(&Form3Controls::help, "help", "ヘルプ(&H)");
    command(&Form3Controls::about, "about", "タボリンについて(&A)");
    command(&Form3Controls::close, "close", "閉じる(&C)");
}

// Tab stops at the selected mode button only, at that button's own place in the order.
void give_tab_stop_to_selected_option(const Form3Controls& ui)
{
    const std::array buttons{ui.Option1, ui.Option2, ui.Option3};
    const auto follow = [buttons] {
        for (QRadioButton* button : buttons)
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* button : buttons)
        QObject::connect(button, &QRadioButton::toggled, button, follow);
    follow();
}

void set_tab_order(const Form3Controls& ui)
{
    const std::array<QWidget*, 21> order{
        ui.Command1, ui.HScroll1, ui.Text1,    ui.HScroll2, ui.Text2,     ui.HScroll3, ui.Text3,
        ui.HScroll4, ui.Text4,    ui.Option1,  ui.Option2,  ui.HScroll5,  ui.HScroll6, ui.HScroll7,
        ui.HScroll8, ui.HScroll9, ui.HScroll10, ui.Check1,  ui.Text5,     ui.HScroll11, ui.Option3,
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

void create_form3_controls(QDialog& form3, Form3Controls& ui)
{
    const TwipsScale scale;
    const Builder build(ui, scale);
    create_menu_bar(form3, ui);

    auto* client = new QWidget(&form3);
    client->setFixedSize(scale.size(client_width, client_height));
    // Labels, buttons and the frame are transparent and so take this colour; text fields and
    // scroll bars draw with other palette roles and keep the platform's colours.
    fill_background(*client, QColor(128, 255, 255));

    for (const NumericRow& row : numeric_rows)
        build.numeric_row(row, client);

    build.label({{&Form3Controls::Label15, "Label15"}, "タボリンの色"}, client, {240, 3360, 1335, 375});
    build.option_buttons(client);
    build.colour_group(creature_colour, client);

    // A frame of its own rather than a group box, which the style would fill with a tint of its own.
    auto* frame = build.make(Control<QFrame>{&Form3Controls::Frame1, "Frame1"}, client, {3960, 3120, 3735, 1335});
    single_line_border(*frame);
    build.label({{&Form3Controls::Label26, "Label26"}, "背景の色"}, frame, {120, 240, 1215, 375});
    build.make(Control<QCheckBox>{&Form3Controls::Check1, "Check1"}, frame, {120, 600, 255, 255});
    build.label({{&Form3Controls::Label24, "Label24"}, "中間色"}, frame, {480, 600, 975, 255});
    build.colour_group(background_colour, frame);

    QPushButton* command = in_platform_colours(
        build.make(Control<QPushButton>{&Form3Controls::Command1, "Command1"}, client, {5400, 4560, 2295, 615}));
    command->setText(QString::fromUtf8("動作環境の設定"));
    command->setFont(system_face(9.75));
    command->setDefault(true);

    give_tab_stop_to_selected_option(ui);
    set_tab_order(ui);

    auto* layout = new QVBoxLayout(&form3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(ui.menu_bar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    place_client_area(form3, scale, client_left_on_screen, client_top_on_screen, client->y());
}

}  // namespace tavscr
