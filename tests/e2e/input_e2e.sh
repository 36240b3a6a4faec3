#!/usr/bin/env bash
# The saver holds the keyboard and the pointer: a key that the window manager or another client has
# bound still ends it, and so does the mouse wheel. Arguments: the program, then the x_client program.
source "$(dirname "$0")/x_server.sh"
X_CLIENT=$2

openbox >/dev/null 2>&1 &
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
printf '%s\n' '[Control]' timer_int=005 color_flg=1 >"$WORK/tavscr.ini"

start_saver() {
    "$PROGRAM" 2>>"$WORK/stderr" &
    SAVER=$!
    wait_for_window "タボリンスクリーンセーバー" >/dev/null
    sleep 1
}

# A passive grab of F5 on the root window, as a key binding of another client makes it.
f5=$(xmodmap -pke | awk '$4 == "F5" && !found { print $2; found = 1 }')
"$X_CLIENT" grab-key "$f5" >"$WORK/grabber" &
GRABBER=$!
for _ in $(seq 50); do grep -q ready "$WORK/grabber" && break; sleep 0.1; done
grep -q ready "$WORK/grabber" || fail "the other client could not grab F5"

start_saver
xdotool key F5
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
grep -q pressed "$WORK/grabber" && fail "F5 went to the other client while the saver showed"
# Without the saver the same key does go to the other client, so the grab above was real.
xdotool key F5
sleep 0.5
grep -q pressed "$WORK/grabber" || fail "the other client's grab never worked"
kill "$GRABBER"

# Print is one of the window manager's own bindings.
start_saver
xdotool key Print
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after Print"

# The wheel, both ways, ends it like a click.
for button in 4 5; do
    start_saver
    xdotool click $button
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error after wheel button $button"
done
# While another client holds the keyboard the saver still runs, with the pointer, and a movement ends it.
"$X_CLIENT" hold-keyboard >"$WORK/holder" &
HOLDER=$!
for _ in $(seq 50); do grep -q ready "$WORK/holder" && break; sleep 0.1; done
grep -q ready "$WORK/holder" || fail "the other client could not hold the keyboard"
start_saver
sleep 1.5
kill -0 "$SAVER" || fail "the saver ended without its keyboard grab"
xdotool mousemove 100 100
sleep 0.3
xdotool mousemove 300 200
wait_for_exit "$SAVER" 5 || fail "saver exited with an error without its keyboard grab"
kill "$HOLDER"
echo "PASS"
