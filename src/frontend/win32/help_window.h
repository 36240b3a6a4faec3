// The program's help window on Windows: the help file as plain, read-only text beside the dialog.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

#include "core/dialog/language.h"
#include "frontend/win32/dialog_fonts.h"

namespace tavscr {

class HelpWindow {
public:
    HelpWindow() = default;
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Opens the window, or raises the open one, showing the file as it is now. The window is the
    // owner's: a modal owner does not block it, and it goes when the owner goes.
    // Its title and messages are in the language given.
    void open(HWND owner, const std::filesystem::path& help_path, Language language);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void create(HWND owner, Language language);

    HWND window = nullptr;  // the owner's, gone with it
    HWND text = nullptr;
    std::optional<DialogFonts> fonts;
};

}  // namespace tavscr
