// The About box: the program's name, version and credits, closed by its one button.
#include "ui/dialogs/form2.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/fixed_dialog.h"
#include "ui/dialogs/legacy_fonts.h"
#include "qt/twips_scale.h"

namespace tavscr {

namespace {

// Twips: the client area, and where its top-left corner lies on the screen.
constexpr int client_width = 4155;
constexpr int client_height = 2805;
constexpr int client_left_on_screen = 1530;
constexpr int client_top_on_screen = 2700;

template <typename Widget>
Widget* make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* make_label(QWidget* parent, const char* name, const QRect& geometry, const char* text, Qt::Alignment align)
{
    auto* label = make<QLabel>(parent, name, geometry);
    label->setText(QString::fromUtf8(text));
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

}  // namespace

Form2::Form2(QWidget* parent) : QDialog(parent, fixed_dialog_flags)
{
    const TwipsScale scale;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ヴァージョン情報"));
    setFixedSize(scale.size(client_width, client_height));

    Label1 = make_label(this, "Label1", scale.rect(240, 240, 3495, 255), "タボリンスクリーンセーバー", Qt::AlignHCenter);
    Label1->setFont(fixedsys_face(9.75));
    Label2 = make_label(this, "Label2", scale.rect(840, 600, 2415, 375), "Version 1.30  at 94.09.22", Qt::AlignLeft);
    Label4 = make_label(this, "Label4", scale.rect(840, 960, 2295, 735),
                        "作者: tavscr の開発者たち\n連絡先: 配布元の窓口まで", Qt::AlignLeft);
    Label4->setWordWrap(true);

    // A one-pixel rule from (120, 1800) to (3960, 1800).
    Line1 = make<QFrame>(this, "Line1", QRect(scale.x(120), scale.y(1800), scale.x(3960) - scale.x(120), 1));
    Line1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Line1->setLineWidth(1);

    Label5 = make_label(this, "Label5", scale.rect(240, 1920, 3735, 375), "(C) 1994 tavscr の開発者たち",
                        Qt::AlignHCenter);

    Command1 = make<QPushButton>(this, "Command1", scale.rect(1440, 2400, 1095, 375));
    Command1->setText(QStringLiteral("OK"));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    place_client_area(*this, scale, client_left_on_screen, client_top_on_screen, 0);
}

}  // namespace tavscr
