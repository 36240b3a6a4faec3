#!/usr/bin/env bash
# Runs the command given in a private X server of its own (Xvfb, X_DEPTH bits, 24 unless set), for tests
# that draw with xcb.
set -euo pipefail
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "320x240x${X_DEPTH:-24}" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$display_file")" "$@"
