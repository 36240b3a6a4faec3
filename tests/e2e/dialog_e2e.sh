#!/usr/bin/env bash
# The settings dialog in a real X server with a window manager: real clicks and keys, the save, the saver after it.
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/dialog_checks.sh"

start_window_manager

# The file the dialog opens, and what confirming after the edits below makes of it: the Windows
# build's test makes the same edits and expects the same bytes.
cp "$(dirname "$0")/dialog_settings.ini" "$WORK/tavscr.ini"

# Clicks at a point given in twips of the dialog's client area, which starts below the menu bar.
click_twips() {
    local id=$1 left=$2 top=$3
    local height menu
    height=$(xdotool getwindowgeometry "$id" | awk -F'[x ]' '/Geometry/ { print $NF }')
    menu=$((height - 5340 / 15))
    xdotool mousemove --window "$id" $((left / 15)) $((menu + top / 15)) click 1
    sleep 0.2
}

start_dialog() {
    "$PROGRAM" /c 2>"$WORK/stderr" &
    SAVER=$!
    DIALOG=$(wait_for_window "タボリンの動作環境")
    xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
    sleep 0.5
}

# Confirming saves every key in its order and form, keeps the rest of the file, and the saver uses it.
start_dialog
click_twips "$DIALOG" $((6000 + 240)) $((840 + 140))      # Text2, the speed
xdotool key ctrl+a && xdotool type "7"
click_twips "$DIALOG" $((240 + 120)) $((4080 + 120))      # Option3, a colour per creature
click_twips "$DIALOG" $((3960 + 120 + 120)) $((3120 + 600 + 120))    # Check1, intermediate colours
click_twips "$DIALOG" $((3960 + 1800 + 600)) $((3120 + 840 + 120))   # HScroll10, background blue
xdotool key End
import -window root "$WORK/dialog.png"
click_twips "$DIALOG" $((5400 + 1100)) $((4560 + 300))    # Command1
wait_for_window "タボリンスクリーンセーバー" >/dev/null

expect_saved_file "$(dirname "$0")/dialog_settings_saved.ini"
expect_saver_on_blue_until_escape 5

# Closing through the window manager writes nothing, and the saver still runs with the change.
cp "$WORK/tavscr.ini" "$WORK/saved.ini"
start_dialog
click_twips "$DIALOG" $((6000 + 240)) $((840 + 140))
xdotool key ctrl+a && xdotool type "1"
xdotool key alt+F4
wait_for_window "タボリンスクリーンセーバー" >/dev/null
cmp -s "$WORK/tavscr.ini" "$WORK/saved.ini" || fail "closing by the window manager wrote the file"
xdotool key Escape
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"

# No context menu on a text field; Alt, then C saves and closes at once.
start_dialog
click_twips "$DIALOG" $((6000 + 240)) $((840 + 140))
xdotool key ctrl+a && xdotool type "3"
windows=$(xdotool search --onlyvisible --pid "$SAVER" | wc -l)
xdotool click 3 key Menu
sleep 0.5
[ "$(xdotool search --onlyvisible --pid "$SAVER" | wc -l)" -eq "$windows" ] || fail "a context menu opened"
xdotool key alt
xdotool key c
wait_for_window "タボリンスクリーンセーバー" >/dev/null
grep -qx "timer_int=003" "$WORK/tavscr.ini" || fail "Alt, then C did not save"
xdotool key Escape
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"

# --settings: the dialog alone, even beside a running saver, which it leaves running (the saver's
# grab takes the next key); confirming saves, and the program ends with the dialog without ever
# making a saver window of its own.
"$PROGRAM" 2>"$WORK/stderr" &
RUNNING=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
"$PROGRAM" --settings --timer-int 4 2>"$WORK/stderr" &
SETTINGS=$!
DIALOG=$(wait_for_window "タボリンの動作環境")
sleep 0.5
kill -0 "$RUNNING" || fail "--settings stopped the running saver"
[ -z "$(xdotool search --all --pid "$SETTINGS" --name "^タボリンスクリーンセーバー\$" 2>/dev/null)" ] ||
    fail "--settings made a saver window"
xdotool key Escape
wait_for_exit "$RUNNING" 5 || fail "saver exited with an error"
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
sleep 0.5
xdotool key alt+c
wait_for_exit "$SETTINGS" 5 || fail "--settings exited with an error"
grep -qx "timer_int=004" "$WORK/tavscr.ini" || fail "--settings did not save"

# Where the user's language is not Japanese, the dialog, its About box and its help are English.
LANGUAGE=en "$PROGRAM" --settings 2>"$WORK/stderr" &
SETTINGS=$!
DIALOG=$(wait_for_window "Taborin Settings")
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
sleep 0.5
import -window root "$WORK/dialog_english.png"
cyan=$(pixels_of "$WORK/dialog_english.png" "#80FFFF")
[ "$cyan" -gt $((7905 * 5340 / 225 / 2)) ] || fail "the English dialog shows $cyan pixels of its colour"
xdotool key alt+a
ABOUT=$(wait_for_window "About Taborin")
xdotool windowactivate --sync "$ABOUT" 2>/dev/null || true
xdotool key Return
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool key alt+h
wait_for_window "Taborin Help" >/dev/null
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool key alt+c
wait_for_exit "$SETTINGS" 5 || fail "the English --settings exited with an error"
echo "PASS"
