#!/usr/bin/env bash
# A dialog whose X window another client destroys ends as closing it would: nothing saved, then the
# saver. A help window destroyed, unmapped or minimised comes back with ヘルプ.
source "$(dirname "$0")/x_server.sh"

start_window_manager
printf '[Control]\ntimer_int=001\nback_color_flg=1\nback_color_b=160\n' >"$WORK/tavscr.ini"
cp "$WORK/tavscr.ini" "$WORK/saved.ini"

start_dialog() {
    "$PROGRAM" /c "$@" 2>"$WORK/stderr" &
    SAVER=$!
    DIALOG=$(wait_for_window "タボリンの動作環境")
    xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
    sleep 0.5
}

open_about_box() {
    xdotool key alt+a
    ABOUT=$(wait_for_window "ヴァージョン情報")
}

# Until the background covers most of the screen; the saver draws straight on it.
wait_for_saver_on_screen() {
    local total=$((1024 * 768))
    screenshot_until "$WORK/shot.png" "#0000A0" -gt $((total * 9 / 10))
    local shown
    shown=$(pixels_of "$WORK/shot.png" "#0000A0")
    [ "$shown" -gt $((total * 9 / 10)) ] ||
        fail "the saver does not cover the screen after the dialog was destroyed ($shown of $total pixels)"
}

about_box_shows() {
    xdotool search --onlyvisible --name "^ヴァージョン情報\$" >/dev/null
}

about_box_gone() {
    ! about_box_shows
}

# The message box is the one window of the dialog's name that is not the dialog.
find_message_box() {
    BOX=$(xdotool search --onlyvisible --name "^タボリンの動作環境\$" | grep -vx "$DIALOG" | head -1) || true
    [ -n "$BOX" ]
}

end_saver_with_a_key() {
    xdotool key shift
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
    ! grep -q . "$WORK/stderr" || fail "complaints on stderr"
}

unchanged_file() {
    cmp -s "$WORK/tavscr.ini" "$WORK/saved.ini" || fail "a destroyed dialog wrote the file"
}

# The settings dialog destroyed: nothing is saved (a save would add the missing keys), the saver
# runs and a key ends it.
start_dialog
xdotool windowclose "$DIALOG"
wait_for_saver_on_screen
end_saver_with_a_key
unchanged_file

help_shows() { xdotool search --onlyvisible --name "^タボリンのヘルプ\$" >/dev/null; }
help_gone() { ! help_shows; }

# The help window destroyed, unmapped or minimised: ヘルプ shows it again.
start_dialog
xdotool key alt+h
lost=""
for loss in windowclose windowunmap windowminimize ""; do
    wait_until help_shows || fail "ヘルプ shows no help window${lost:+ after $lost}"
    [ -n "$loss" ] || break
    xdotool $loss "$(xdotool search --onlyvisible --name "^タボリンのヘルプ\$")"
    wait_until help_gone || fail "the help window still shows after $loss"
    lost=$loss
    xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
    sleep 0.3
    xdotool key alt+h
done
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool key alt+F4
wait_for_saver_on_screen
end_saver_with_a_key
unchanged_file

# The About box destroyed: the settings dialog stays, and its close box then starts the saver.
start_dialog
open_about_box
xdotool windowclose "$ABOUT"
wait_until about_box_gone || fail "the About box still shows"
kill -0 "$SAVER" || fail "destroying the About box ended the program"
wait_for_window "タボリンの動作環境" >/dev/null
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool key alt+F4
wait_for_saver_on_screen
end_saver_with_a_key
unchanged_file

# The settings dialog destroyed under an open About box takes the About box along.
start_dialog
open_about_box
xdotool windowclose "$DIALOG"
wait_for_saver_on_screen
about_box_shows && fail "the About box outlived its dialog"
end_saver_with_a_key
unchanged_file

# The message box of a refused save (a folder in the file's place), destroyed: the saver runs.
rm "$WORK/tavscr.ini" && mkdir "$WORK/tavscr.ini"
start_dialog --back-color-flg 1 --back-color-b 160
xdotool key alt+c
wait_until find_message_box || fail "no message box for the refused save"
xdotool windowclose "$BOX"
wait_for_saver_on_screen
end_saver_with_a_key
echo "PASS"
