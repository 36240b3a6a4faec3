// The settings dialog's Qt view: forwards each control event to the dialog's model and shows its state.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

#include "core/dialog/form3_model.h"
#include "core/profile/write_result.h"
#include "frontend/qt/dialogs/form3_controls.h"

namespace tavscr {

class HelpViewer;
struct Settings;

struct DialogContext {
    Settings& settings;
    std::filesystem::path ini_path;
    QString help_path;
    HelpViewer& help;
    Language language;  // of every text the dialog, its About box and its help window show
};

class Form3 final : public QDialog {
    Q_OBJECT

public:
    // Loads the settings into the controls before the window is first shown.
    explicit Form3(DialogContext context, QWidget* parent = nullptr);
    ~Form3() override;

signals:
    void timer_int_changed();  // after Text2 gave timer_int a new value
    void max_n_changed();      // after Text1 was edited: no saver world keeps more creatures

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connect_events();
    void show_state(Effects effects = {});
    void carry_out(Request request);

    void help_click();
    void about_click();
    void confirm_click();
    void report_failed_save(SaveFailure failure);

    DialogContext context;
    Form3Model model;
    Form3Widgets widgets;
};

}  // namespace tavscr
