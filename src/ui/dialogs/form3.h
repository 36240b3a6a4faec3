// The settings dialog: each control edits its setting at once; confirming saves them all.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <vector>

#include "ui/dialogs/form3_controls.h"

namespace tavscr {

class HelpViewer;
struct ColourChannel;
struct NumericRow;
struct OptionButton;
struct Settings;
struct World;

struct DialogContext {
    Settings& settings;
    std::vector<World*> worlds;  // one per screen; a smaller max_n lowers the cur_n of each
    std::filesystem::path ini_path;
    QString help_path;
    HelpViewer& help;
};

class Form3 final : public QDialog {
    Q_OBJECT

public:
    // Loads the settings into the controls before the window is first shown.
    explicit Form3(DialogContext context, QWidget* parent = nullptr);
    ~Form3() override;

signals:
    void timer_int_changed();  // after Text2 gave timer_int a new value

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connect_reactions();

    // The reactions, one per control event; the rows and channels come from the row tables.
    void Form3_load();
    void numeric_scroll_change(const NumericRow& row);
    void numeric_text_change(const NumericRow& row);
    void creature_colour_step(const ColourChannel& channel);
    void background_colour_step(const ColourChannel& channel);
    void background_lost_focus(const ColourChannel& channel);
    void Check1_click();
    void option_click(const OptionButton& option);
    void help_click();
    void about_click();
    void confirm_click();

    void switch_creature_scroll_bars(bool on);
    void report_failed_save(const QString& reason);

    DialogContext context;
    Form3Controls ui;
};

}  // namespace tavscr
