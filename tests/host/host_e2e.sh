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
