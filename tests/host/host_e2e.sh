#!/usr/bin/env bash
# The program in windows of a small xcb test host: $1 is the program, $2 the test host.
source "$(dirname "$0")/../e2e/x_server.sh"

# Yellow creatures on dark blue; the rest as the defaults have it.
cat >"$WORK/tavscr.ini" <<'INI'
[Control]
const_color_r=256
back_color_b=160
INI

TAVSCR_PROGRAM="$PROGRAM" "$2"

# The host's window needs no toolkit: a running --root maps no Qt library, tells its ticks on
# SIGUSR1 for the benchmarks, and SIGTERM ends it at once.
TAVSCR_TICK_FILE="$WORK/ticks" "$PROGRAM" --root 2>"$WORK/stderr" &
ROOT_SAVER=$!
root_has_creatures() { import -window root "$WORK/root.png" && [ "$(pixels_of "$WORK/root.png" "#FFFF00")" -gt 0 ]; }
wait_until root_has_creatures || fail "--root drew no creatures on the root window"
qt_libraries=$(grep -o '[^/ ]*libQt6[^ ]*' "/proc/$ROOT_SAVER/maps" | sort -u | tr '\n' ' ') || true
[ -z "$qt_libraries" ] || fail "--root maps $qt_libraries"
kill -USR1 "$ROOT_SAVER"
ticks_told() { [ -s "$WORK/ticks" ]; }
wait_until ticks_told || fail "--root told no tick count on SIGUSR1"
[ "$(cat "$WORK/ticks")" -gt 0 ] || fail "--root told $(cat "$WORK/ticks") ticks"
kill -TERM "$ROOT_SAVER"
status=0
wait "$ROOT_SAVER" || status=$?
[ "$status" -eq $((128 + 15)) ] || fail "--root ended with status $status, not by SIGTERM"
echo "PASS"
