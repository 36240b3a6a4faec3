// The About box: the program's name, version and credits, closed by its one button.
#pragma once

#include <QDialog>

#include "core/dialog/language.h"

namespace tavscr {

class Form2 final : public QDialog {
    Q_OBJECT

public:
    explicit Form2(Language language, QWidget* parent = nullptr);
};

}  // namespace tavscr
