// The About box: the program's name, version and credits, closed by its one button.
#pragma once

#include <QDialog>

namespace tavscr {

class Form2 final : public QDialog {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);
};

}  // namespace tavscr
