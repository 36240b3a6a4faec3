// Random actions on the settings dialog: typing, editing keys, input methods, paste, scrolling, clicks, focus.
#include "soak/dialog_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace tavscr::soak {
namespace {

// Carries out one random user action on the settings dialog and returns a phrase naming it, for a
// failure message. random_action draws a roll and calls one helper, which draws the details, sends
// the events and words the phrase. The choices come from the caller's SoakRandom, so a seed
// replays the same actions only while the draws keep their number and order. No state is kept
// here, but the fields' contents, the clipboard and the focus carry over from one action to the
// next.
struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Edits of a line: deleting, moving, selecting, undo and redo, the clipboard.
constexpr Keystroke editing_keys[] = {
    {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},  {Qt::Key_Left, {}},  {Qt::Key_Right, {}},
    {Qt::Key_Home, {}},      {Qt::Key_End, {}},     {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},              {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_Z, Qt::ControlModifier},               {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier},               {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},               {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},               {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier},          {Qt::Key_K, Qt::ControlModifier},
};

// Keys for whichever control has the focus; Enter would press the default button and confirm.
constexpr Keystroke focus_keys[] = {
    {Qt::Key_Left, {}},   {Qt::Key_Right, {}},    {Qt::Key_Up, {}},       {Qt::Key_Down, {}},
    {Qt::Key_Home, {}},   {Qt::Key_End, {}},      {Qt::Key_PageUp, {}},   {Qt::Key_PageDown, {}},
    {Qt::Key_Space, {}},  {Qt::Key_Escape, {}},   {Qt::Key_Minus, {}},    {Qt::Key_5, {}},
};

constexpr QAbstractSlider::SliderAction slider_actions[] = {
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
};

std::string name_of(const QObject* object) { return object->objectName().toStdString(); }

std::string quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

void press(QWidget& widget, Keystroke stroke) { QTest::keyClick(&widget, stroke.key, stroke.modifiers); }

// One key per character, a pair of surrogates counting as one: QTest's own typing knows ASCII only.
void type_keys(QLineEdit& field, const QString& typed)
{
    for (qsizetype i = 0; i < typed.size();) {
        // A high surrogate in the last place has no partner and goes out alone. For a letter
        // followed by an emoji, size 3, i runs 0, 1, 3 and two events are sent.
        const qsizetype length = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, typed.mid(i, length), Qt::NoModifier);
        i += length;
    }
}

std::string edit_field(QLineEdit& field, SoakRandom& random)
{
    const std::string name = name_of(&field);
    switch (random.between(0, 5)) {
    case 0: {
        const QString typed = random.typed_text();
        field.selectAll();
        type_keys(field, typed);
        // With nothing typed the selected old text would stay; Backspace deletes it, so the field
        // really ends up empty.
        if (typed.isEmpty())
            QTest::keyClick(&field, Qt::Key_Backspace);
        return "retyped " + name + " as " + quoted(typed);
    }
    case 1: {
        const QString typed = random.typed_text();
        field.setCursorPosition(random.between(0, static_cast<int>(field.text().size())));
        type_keys(field, typed);
        return "typed " + quoted(typed) + " into " + name;
    }
    case 2: {
        // An input method replaces the selection, or inserts at the cursor, in one go.
        const QString committed = random.committed_text();
        if (random.chance(0.5))
            field.selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        // sendEvent returns only after the field has handled the event, so commit can live on the
        // stack.
        QCoreApplication::sendEvent(&field, &commit);
        return "committed " + quoted(committed) + " into " + name;
    }
    case 3: {
        const QString pasted = random.committed_text();
        // The text stays on the clipboard, so a Ctrl+V among the editing keys of a later action
        // can paste it again.
        QGuiApplication::clipboard()->setText(pasted);
        if (random.chance(0.5))
            field.selectAll();
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        return "pasted " + quoted(pasted) + " into " + name;
    }
    // Draws 4 and 5 both land here, so editing keys are twice as likely as each of the other
    // cases.
    default: {
        std::string done = "edited " + name + " with keys";
        for (int n = random.between(1, 4); n > 0; --n) {
            const Keystroke& stroke = random.pick(editing_keys);
            press(field, stroke);
            done += ' ' + QKeySequence(stroke.key | stroke.modifiers).toString().toStdString();
        }
        return done;
    }
    }
}

// A switched-off scroll bar gets only what a user could send it: clicks and keys, which it ignores.
std::string move_scroll_bar(QScrollBar& bar, SoakRandom& random)
{
    const std::string name = name_of(&bar);
    // Kinds 2 and 3 need an enabled bar, as setValue and triggerAction would move a disabled one
    // too. Otherwise they fall through to the mouse click at the end, like kind 0.
    const int kind = random.between(0, 3);
    if (kind == 2 && bar.isEnabled()) {
        // Half the draws stay within 3 of the bar's range: for a bar from 1 to 30 they run from -2
        // to 33. setValue clamps what lies outside, while the message gives the number asked for.
        const int value =
            random.chance(0.5) ? random.any_int16() : random.between(bar.minimum() - 3, bar.maximum() + 3);
        bar.setValue(value);  // as a drag of the thumb ends, or beyond the ends
        return "dragged " + name + " to " + std::to_string(value);
    }
    if (kind == 3 && bar.isEnabled()) {
        bar.triggerAction(random.pick(slider_actions));
        return "triggered an action on " + name;
    }
    if (kind == 1) {
        press(bar, random.pick(focus_keys));
        return "pressed a key on " + name;
    }
    // The arrows at either end, or anywhere in the trough.
    const int widths[] = {2, bar.width() - 3, random.between(0, bar.width() - 1)};
    // On a bar 100 wide the choice is between 2, 97 and one place from 0 to 99. That place is
    // drawn even when an end is picked.
    const int x = random.pick(widths);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, bar.height() / 2));
    return "clicked " + name + " at x " + std::to_string(x);
}

std::string click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    return "clicked " + name_of(&button);
}

std::string move_focus(QWidget& form3, const DialogControls& controls, SoakRandom& random)
{
    if (random.chance(0.5)) {
        QWidget* target = random.pick(controls.focusable);
        // With the mouse reason a line edit does not select its text on gaining the focus, as it
        // does when reached by Tab below.
        target->setFocus(Qt::MouseFocusReason);
        return "focused " + name_of(target);
    }
    QWidget* current = form3.focusWidget() ? form3.focusWidget() : &form3;
    const bool back = random.chance(0.3);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so key and modifier must change
    // together.
    QTest::keyClick(current, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return std::string(back ? "shift-tabbed" : "tabbed") + " away from " + name_of(current);
}

std::string press_on_focus(QWidget& form3, const DialogControls& controls, SoakRandom& random)
{
    QWidget* current = form3.focusWidget() ? form3.focusWidget() : &form3;
    Keystroke stroke = random.pick(focus_keys);
    if (current == controls.Command1 && stroke.key == Qt::Key_Space)
        stroke = {Qt::Key_Escape, {}};  // Space would confirm and close; Esc must not close
    press(*current, stroke);
    return "pressed " + QKeySequence(stroke.key).toString().toStdString() + " on " + name_of(current);
}

}  // namespace

std::string random_action(QWidget& form3, const DialogControls& controls, SoakRandom& random)
{
    // The limits are cumulative: a roll of 70 is past 35 and 65 and clicks an option button. The
    // shares are 35, 30, 8, 7, 12 and 8 in a hundred. Command1 can get the focus but no click, as
    // that would confirm.
    const int roll = random.between(0, 99);
    if (roll < 35)
        return edit_field(*random.pick(controls.numbers).text, random);
    if (roll < 65)
        return move_scroll_bar(*random.pick(controls.scroll_bars), random);
    if (roll < 73)
        return click(*random.pick(controls.options));
    if (roll < 80)
        return click(*controls.Check1);
    if (roll < 92)
        return move_focus(form3, controls, random);
    return press_on_focus(form3, controls, random);
}

}  // namespace tavscr::soak
