#!/usr/bin/env bash
# tavscr.scr /c under Wine in a real X server: the settings dialog's controls at the layout table's
# rectangles, the background's scroll bars taking their colour's value as they lose the focus,
# typed values and both save routes writing the bytes the Linux build writes, the close
# box saving nothing, the About box and the help window from the menu's letters, the controls' names
# as a screen reader reads them, the saver after it.
# The pointer is shown over the dialog and hidden in the saver after it.
#   dialog_e2e.sh PREFIX PROGRAM PROBE CURSOR_PIXELS
set -euo pipefail
source "$(dirname "$0")/../wine_e2e.sh" "$1" "$2"
source "$WINE_TESTS/../e2e/dialog_checks.sh"
PROBE=$3
CURSOR_PIXELS=$4
source "$WINE_TESTS/../e2e/pointer_checks.sh"
linux_tests="$WINE_TESTS/../e2e"
wine_language ja
cp "$linux_tests/dialog_settings.ini" "$WORK/tavscr.ini"

# The resolution that Wine gives every monitor, dots per inch; none set is 96.
set_dpi() {
    local key="HKCU\\Control Panel\\Desktop"
    if [ "$1" = 96 ]; then
        wine_program reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
    else
        wine_program reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    fi
}
set_dpi 96
wine_on_this_display

# Lines "client X Y" and "close X Y" of a shown dialog, form3 or form2; fails when a control is not
# where the layout table puts it at the resolution given, 96 dpi unless one is.
probe() {
    # The C library of Windows ends its lines in CR LF. A probe that printed nothing at all did not
    # reach the dialog (seen once on a loaded machine), so it gets a second start; a misplaced
    # control always prints.
    local attempt status
    for attempt in 1 2; do
        status=0
        wine_program "$PROBE" "$@" 2>>"$WORK/stderr" | tr -d "\r" >"$WORK/probe" || status=$?
        [ "$status" = 0 ] && break
        [ "$attempt" = 1 ] && [ ! -s "$WORK/probe" ] && continue
        cat "$WORK/probe"
        fail "$1 is not as laid out (the probe ended with $status)"
    done
    read -r _ CLIENT_X CLIENT_Y < <(grep '^client' "$WORK/probe")
    read -r _ CLOSE_X CLOSE_Y < <(grep '^close' "$WORK/probe")
}

# Clicks at a point given in twips of the dialog's client area, at 96 dpi. A field's text is replaced
# by Home, Shift+End and typing, which every edit control of Windows and of Wine knows.
click_twips() {
    xdotool mousemove $((CLIENT_X + $1 / 15)) $((CLIENT_Y + $2 / 15)) click 1
    sleep 0.2
}

start_dialog_at() {
    saver /c 2>>"$WORK/stderr" &
    SAVER=$!
    DIALOG=$(wait_for_wine_window "タボリンの動作環境")
    probe form3 "$1"
}
start_dialog() { start_dialog_at 96; }

end_saver() {
    wait_for_wine_window "タボリンスクリーンセーバー" >/dev/null
    expect_pointer hidden "in the saver after the dialog"
    xdotool key Escape
    wait_for_exit "$SAVER" 30 || fail "the saver ended with an error"
}

# The controls that Tab reaches from Command1, as the last probe found them.
expect_tab_order() {
    [ "$(grep '^tab' "$WORK/probe")" = "tab $*" ] || { grep '^tab' "$WORK/probe"; fail "Tab order"; }
}

# Tab goes the table's way from Command1; of the option buttons it stops at the selected one only.
start_dialog
xdotool mousemove $((CLIENT_X + 20)) $((CLIENT_Y + 20))
expect_pointer shown "over the dialog"
expect_tab_order Command1 HScroll1 Text1 HScroll2 Text2 HScroll3 Text3 HScroll4 Text4 Option2 HScroll5 HScroll6 \
    HScroll7 HScroll8 HScroll9 HScroll10 Check1 Text5 HScroll11
click_twips $((240 + 120)) $((4080 + 120))                # Option3, whose scroll bars are off
probe form3
expect_tab_order Command1 HScroll1 Text1 HScroll2 Text2 HScroll3 Text3 HScroll4 Text4 HScroll8 HScroll9 HScroll10 \
    Check1 Text5 HScroll11 Option3
# Every scroll bar, text field, option button and the check box says the caption beside it, read
# through MSAA as a screen reader does: the names the Linux test reads through at-spi.
names=$(wine_program "$PROBE" names 2>>"$WORK/stderr" | tr -d "\r")
expected=$(cut -f1,3 "$linux_tests/accessible_names.tsv")  # the Japanese names
[ "$names" = "$expected" ] || { diff <(echo "$expected") <(echo "$names") || true; fail "names read through MSAA"; }
xdotool mousemove "$CLOSE_X" "$CLOSE_Y" click 1
end_saver

# "NAME VALUE" of each settings dialog's control named, on one line, as the probe reads them.
shown() { wine_program "$PROBE" shows "$@" 2>>"$WORK/stderr" | tr -d "\r" | paste -sd " "; }
shown_as() { [ "$(shown "${@:2}")" = "$1" ]; }
expect_shown() { wait_until shown_as "$@" || fail "the dialog shows $(shown "${@:2}"), not $1"; }

# A background scroll bar takes its colour's value when it loses the focus, not when it gains it:
# without intermediate colours (Check1 off) a red of 100 is 0 and one of 200 is 256.
start_dialog
xdotool key --repeat 13 Tab                               # from Command1 to HScroll8, the background's red
xdotool key --repeat 100 --delay 10 Right
expect_shown "HScroll8 100 Label21 0" HScroll8 Label21
xdotool key Tab
expect_shown "HScroll8 0 Label21 0" HScroll8 Label21
xdotool key shift+Tab
xdotool key --repeat 200 --delay 10 Right
expect_shown "HScroll8 200 Label21 256" HScroll8 Label21
xdotool key Tab
expect_shown "HScroll8 256 Label21 256" HScroll8 Label21
xdotool mousemove "$CLOSE_X" "$CLOSE_Y" click 1
end_saver

# The edits of the Linux test, and Command1: the same bytes as there, and the saver shows them.
start_dialog
click_twips $((6000 + 240)) $((840 + 140))                # Text2, the speed
xdotool key Home shift+End && xdotool type "7"
click_twips $((240 + 120)) $((4080 + 120))                # Option3, a colour per creature
click_twips $((3960 + 120 + 120)) $((3120 + 600 + 120))   # Check1, intermediate colours
click_twips $((3960 + 1800 + 600)) $((3120 + 840 + 120))  # HScroll10, background blue
xdotool key End
import -window root "$WORK/dialog.png"
click_twips $((5400 + 1100)) $((4560 + 300))              # Command1
wait_for_wine_window "タボリンスクリーンセーバー" >/dev/null
expect_saved_file "$linux_tests/dialog_settings_saved.ini"
expect_saver_on_blue_until_escape 30

# The close box writes nothing, and the saver starts all the same.
cp "$WORK/tavscr.ini" "$WORK/saved.ini"
start_dialog
click_twips $((6000 + 240)) $((840 + 140))
xdotool key Home shift+End && xdotool type "1"
xdotool mousemove "$CLOSE_X" "$CLOSE_Y" click 1
end_saver
cmp -s "$WORK/tavscr.ini" "$WORK/saved.ini" || fail "the close box wrote the file"

# A save that is refused shows why, in the shared message, and keeps the file; the saver starts.
chmod a-w "$WORK/tavscr.ini"
start_dialog
click_twips $((5400 + 1100)) $((4560 + 300))              # Command1
wait_until eval "wine_program '$PROBE' message >'$WORK/message' 2>>'$WORK/stderr'" || fail "no message box"
cat "$WORK/message"
grep -q "動作環境を保存できませんでした" "$WORK/message" || fail "the message is not the dialog's"
grep -q 'ファイル: [A-Z]:\\.*\\tavscr\.ini' "$WORK/message" || fail "the message names no file"
grep -q '理由: ファイルが読み取り専用になっています' "$WORK/message" || fail "the reason is not in the dialog's words"
xdotool key Return
end_saver
cmp -s "$WORK/tavscr.ini" "$WORK/saved.ini" || fail "a refused save changed the file"
chmod u+w "$WORK/tavscr.ini"

# Alt+A shows the About box, laid out as its table says, and Enter closes it; Alt+H opens the help
# beside the dialog, showing the help file's text; Alt, then C saves, and the help goes with the dialog.
start_dialog
xdotool key alt+a
wait_for_wine_window "ヴァージョン情報" >/dev/null
probe form2
xdotool key Return
wait_for_no_wine_window "ヴァージョン情報"
xdotool search --onlyvisible --name "^タボリンの動作環境\$" >/dev/null || fail "the About box took the dialog along"
probe form3
click_twips $((6000 + 240)) $((840 + 140))
xdotool key Home shift+End && xdotool type "3"
xdotool key alt+h
HELP=$(wait_for_wine_window "タボリンのヘルプ")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$HELP")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/help.png"
white=$(pixels_of "$WORK/help.png" "#FFFFFF")
echo "help window: $((WIDTH * HEIGHT - white)) of $((WIDTH * HEIGHT)) pixels not white"
[ $((WIDTH * HEIGHT - white)) -gt $((WIDTH * HEIGHT / 50)) ] || fail "the help window shows no text"
click_twips 600 240                                       # Label1, beside the help window
xdotool key alt
xdotool key c
wait_for_wine_window "タボリンスクリーンセーバー" >/dev/null
grep -qx "timer_int=003" "$WORK/tavscr.ini" || fail "Alt, then C did not save"
[ -z "$(xdotool search --onlyvisible --name "^タボリンのヘルプ\$" 2>/dev/null)" ] || fail "the help stayed"
end_saver

# At 192 dpi every control lies at twice the pixels, and the dialog still saves and closes.
set_dpi 192
wine_on_this_display
start_dialog_at 192
xdotool key alt+c
end_saver
set_dpi 96

# Where Windows' display language is not Japanese, the dialog, its About box and its help are
# English, at the layout table's places.
wine_language en
wine_on_this_display
saver /c 2>>"$WORK/stderr" &
SAVER=$!
wait_for_wine_window "Taborin Settings" >/dev/null
probe form3
expect_shown "Label1 Maximum number Label17 Custom Command1 Save Settings" Label1 Label17 Command1
import -window root "$WORK/dialog_english.png"
cyan=$(pixels_of "$WORK/dialog_english.png" "#80FFFF")
[ "$cyan" -gt $((7905 * 5340 / 225 / 2)) ] || fail "the English dialog shows $cyan pixels of its colour"
names=$(wine_program "$PROBE" names 2>>"$WORK/stderr" | tr -d "\r")
expected=$(cut -f1,4 "$linux_tests/accessible_names.tsv")  # the English names
[ "$names" = "$expected" ] || { diff <(echo "$expected") <(echo "$names") || true; fail "English names read through MSAA"; }
xdotool key alt+a
wait_for_wine_window "About Taborin" >/dev/null
probe form2
xdotool key Return
wait_for_no_wine_window "About Taborin"
probe form3
xdotool key alt+h
wait_for_wine_window "Taborin Help" >/dev/null
click_twips 600 240
xdotool mousemove "$CLOSE_X" "$CLOSE_Y" click 1
end_saver
echo "PASS"
