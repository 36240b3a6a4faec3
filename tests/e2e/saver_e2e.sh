#!/usr/bin/env bash
# The saver in a real X server: colours from tavscr.ini, real input ends it, one copy at a time.
source "$(dirname "$0")/x_server.sh"

cat >"$WORK/tavscr.ini" <<'INI'
; hand-written, kept as it is
[Control]
timer_int=002
max_n=030
fission=100
n_leng=100
n_size=060
color_flg=1
const_color_r=256
const_color_g=256
const_color_b=000
back_color_flg=1
back_color_r=000
back_color_g=000
back_color_b=160
INI
cp "$WORK/tavscr.ini" "$WORK/expected.ini"

# Started through a link, it still finds tavscr.ini beside the real program file.
mkdir "$WORK/bin" && ln -s "$PROGRAM" "$WORK/bin/tavscr"
"$WORK/bin/tavscr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null

# A second copy ends at once, saying which copy runs, and leaves the first running.
"$PROGRAM" /c 2>"$WORK/second_stderr" &
SECOND=$!
wait_for_exit "$SECOND" 5 || fail "second copy failed"
[ "$(cat "$WORK/second_stderr")" = "tavscr: already running (process $SAVER)" ] ||
    fail "the second copy said: $(cat "$WORK/second_stderr")"
kill -0 "$SAVER" || fail "the first copy ended"

expect_saver_colours "#0000A0" "#FFFF00"

# Two real mouse movements end it.
xdotool mousemove 300 300
sleep 0.3
xdotool mousemove 500 400
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
cmp -s "$WORK/tavscr.ini" "$WORK/expected.ini" || fail "the saver changed tavscr.ini"

# A copy killed outright leaves its lock file behind, here emptied as a crash while making it
# leaves one; the next start works all the same, and a key ends it.
"$PROGRAM" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
kill -KILL "$SAVER"
wait "$SAVER" 2>/dev/null || true
[ -e "$XDG_RUNTIME_DIR/tavscr.lock" ] || fail "no lock left behind to test with"
: >"$XDG_RUNTIME_DIR/tavscr.lock"
"$PROGRAM" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
sleep 0.5
xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
echo "PASS"
