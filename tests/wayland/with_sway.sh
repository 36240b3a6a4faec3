#!/usr/bin/env bash
# Runs the command given as a client of a headless sway of its own (pixman renderer, one output of
# SWAY_OUTPUT pixels, 640x480 unless set), with QT_QPA_PLATFORM=wayland, for tests that draw on Wayland.
# Run as sway_user.sh says, from a copy of the command.
set -euo pipefail
source "$(dirname "$0")/sway_user.sh"
work=$(mktemp -d)
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/runtime"
mkdir "$work/bin"
copy_for_user "$work/bin" "$1"
printf 'output HEADLESS-1 resolution %s\nxwayland disable\n' "${SWAY_OUTPUT:-640x480}" >"$work/sway.cfg"
desktop_for "$work/runtime"
"${desktop[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.cfg" >"$work/sway.log" 2>&1 &
sway=$!
trap 'kill "$sway" 2>/dev/null; wait "$sway" 2>/dev/null; rm -rf "$work"' EXIT
socket=""
for _ in $(seq 100); do
    socket=$(cd "$work/runtime" && ls -1 | grep -E '^wayland-[0-9]+$' | head -1) || true
    [ -n "$socket" ] && break
    sleep 0.1
done
[ -n "$socket" ] || { echo "sway did not start:" >&2; cat "$work/sway.log" >&2; exit 1; }
"${desktop[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$work/bin/$(basename "$1")" "${@:2}"
