#!/usr/bin/env bash
# The saver's drawing under Wine in a real X server, to the pixel: saver_screen draws full-load ticks
# on a saver window and compares the screen with the same ticks drawn in order.
#   saver_screen_e2e.sh PREFIX SAVER_SCREEN
set -euo pipefail
# Creatures live in the screen's lower right quarter: at this size they span more than one send.
export X_SCREEN=2048x1536x24
source "$(dirname "$0")/../wine_e2e.sh" "$@"
wine_program "$WORK/tavscr.scr" 2>>"$WORK/stderr" || fail "the screen differs from the ticks drawn in order"
grep 'creature pixels' "$WORK/stderr"
