// The settings dialog's controls, created as they stand before the dialog loads the settings.
#pragma once

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavscr {

class CommandMenuBar;
class FocusScrollBar;

// Each member is named like its control's objectName; the dialog owns them all.
struct Form3Controls {
    CommandMenuBar* menu_bar = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;
    QAction* close = nullptr;

    // The five numeric rows: title, scroll bar, number, legends of the low and the high end.
    QLabel* Label1 = nullptr;
    FocusScrollBar* HScroll1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    FocusScrollBar* HScroll2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    FocusScrollBar* HScroll3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    FocusScrollBar* HScroll4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label29 = nullptr;
    FocusScrollBar* HScroll11 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label25 = nullptr;

    // Creature colour: the mode buttons with their labels, the channels and the swatch.
    QLabel* Label15 = nullptr;
    QRadioButton* Option1 = nullptr;
    QLabel* Label16 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label17 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    FocusScrollBar* HScroll5 = nullptr;
    FocusScrollBar* HScroll6 = nullptr;
    FocusScrollBar* HScroll7 = nullptr;
    QLabel* Label14 = nullptr;

    // Background colour, inside Frame1.
    QFrame* Frame1 = nullptr;
    QLabel* Label26 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    FocusScrollBar* HScroll8 = nullptr;
    FocusScrollBar* HScroll9 = nullptr;
    FocusScrollBar* HScroll10 = nullptr;
    QLabel* Label27 = nullptr;

    QPushButton* Command1 = nullptr;
};

// Builds the menu bar and the client area on form3, which must have no layout yet.
void create_form3_controls(QDialog& form3, Form3Controls& ui);

}  // namespace tavscr
