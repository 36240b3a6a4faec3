// The About box in Win32: the program's name, version and credits, closed by its one button.
#pragma once

#include <optional>

#include "core/dialog/language.h"

#include "frontend/win32/layout_windows.h"
#include "frontend/win32/modal_dialog.h"

namespace tavscr {

class Form2Dialog final : public ModalDialog {
public:
    explicit Form2Dialog(Language language) : language(language) {}

private:
    INT_PTR handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    Language language;
    std::optional<LayoutWindows> controls;
};

}  // namespace tavscr
