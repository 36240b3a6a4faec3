// The About box: the program's name, version and credits, closed by its one button.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tavscr {

class Form2 final : public QDialog {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace tavscr
