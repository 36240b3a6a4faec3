#!/usr/bin/env bash
# Runs the command given as a client of a headless sway of its own (pixman renderer, one output of
# SWAY_OUTPUT pixels, 640x480 unless set), with QT_QPA_PLATFORM=wayland, for tests that draw on Wayland.
# sway refuses to run as root, so root runs both as the unprivileged user nobody; the command gets
# the desktop's environment only, and the sanitizers' options.
set -euo pipefail
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as_user[@]}" true 2>/dev/null || { echo "SKIP: cannot switch to an unprivileged user"; exit 0; }
fi
work=$(mktemp -d)
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/runtime"
printf 'output HEADLESS-1 resolution %s\nxwayland disable\n' "${SWAY_OUTPUT:-640x480}" >"$work/sway.cfg"
desktop=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/runtime" XDG_RUNTIME_DIR="$work/runtime")
# libwayland-client has no frame pointers: only the slow unwinder sees who called it.
[ -z "${ASAN_OPTIONS:-}" ] || ASAN_OPTIONS+=:fast_unwind_on_malloc=0
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || desktop+=("$name=${!name}")
done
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
"${desktop[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
