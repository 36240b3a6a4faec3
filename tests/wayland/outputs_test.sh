#!/usr/bin/env bash
# The saver on Wayland through outputs that come and go: sway nested in a headless sway, each of its
# outputs a window there, so that closing such a window unplugs the output (sway 1.7 keeps the global
# of an output that is only disabled). Two outputs come and three go while the saver draws at full
# load; it keeps a window on each output there is and draws on the last one to come, and a key still
# ends it with exit code 0 and nothing on stderr, which in the sanitizer build would hold any report.
# Argument: the program.
set -euo pipefail
source "$(dirname "$0")/../e2e/wait_until.sh"

fail() { echo "FAIL: $*" >&2; cat "$work/stderr" "$work/inner.log" >&2 || true; exit 1; }

source "$(dirname "$0")/sway_user.sh"
work=$(mktemp -d)
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/runtime"
mkdir "$work/saver"
printf '%s\n' '[Control]' timer_int=001 max_n=050 fission=100 n_leng=100 n_size=030 color_flg=0 >"$work/saver/tavscr.ini"
copy_for_user "$work/saver" "$1"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

desktop_for "$work/runtime"
outer() { "${desktop[@]}" SWAYSOCK="$work/runtime/outer.sock" swaymsg "$@"; }
inner() { "${desktop[@]}" SWAYSOCK="$work/runtime/inner.sock" swaymsg "$@"; }
socket_after() {  # the Wayland socket sway makes after the one given, once it is there
    local socket
    for _ in $(seq 100); do
        socket=$(cd "$work/runtime" && ls -1 | grep -E '^wayland-[0-9]+$' | grep -vx "$1" | head -1) || true
        [ -n "$socket" ] && { echo "$socket"; return; }
        sleep 0.1
    done
    fail "sway did not start"
}

printf 'output HEADLESS-1 resolution 1600x900\nxwayland disable\n' >"$work/outer.cfg"
printf 'xwayland disable\n' >"$work/inner.cfg"
"${desktop[@]}" SWAYSOCK="$work/runtime/outer.sock" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$work/outer.cfg" >"$work/outer.log" 2>&1 &
pids+=($!)
outer_display=$(socket_after none)
"${desktop[@]}" WAYLAND_DISPLAY="$outer_display" SWAYSOCK="$work/runtime/inner.sock" WLR_BACKENDS=wayland \
    WLR_WL_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/inner.cfg" >"$work/inner.log" 2>&1 &
pids+=($!)
display=$(socket_after "$outer_display")
wait_until inner -t get_version >/dev/null || fail "the nested sway did not start"

# A keyboard on the seat from the start, as on a real desktop.
"${desktop[@]}" WAYLAND_DISPLAY="$display" wtype -s 600000 &
pids+=($!)
"${desktop[@]}" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland "$work/saver/tavscr" 2>"$work/stderr" &
saver=$!
pids+=($saver)

outputs() { inner -t get_outputs | grep -c '"name": "WL-' || true; }
windows() { inner -t get_tree | grep -c '"name": "タボリンスクリーンセーバー"' || true; }
has() { [ "$("$1")" -eq "$2" ]; }
# Waits until the nested sway has this many outputs and the saver as many windows, one on each.
saver_covers() {
    wait_until has outputs "$1" || fail "$(outputs) outputs, not $1"
    wait_until has windows "$1" || fail "$(windows) saver windows on $1 outputs"
    sleep 1
    kill -0 "$saver" 2>/dev/null || fail "the saver ended with $1 outputs"
    echo "$1 outputs, $1 saver windows"
}
unplug() { outer "[title=\"wlroots - $1\"] kill" >/dev/null; }

saver_covers 2
inner create_output >/dev/null
saver_covers 3
unplug WL-2
saver_covers 2
unplug WL-1
saver_covers 1
inner create_output >/dev/null
saver_covers 2
unplug WL-3
saver_covers 1

# The output that came last shows the creatures in their random colours.
colours=$("${desktop[@]}" WAYLAND_DISPLAY="$display" grim -o WL-4 - | convert - -format %k info:)
[ "$colours" -gt 20 ] || fail "WL-4 shows $colours colours"
echo "WL-4 shows $colours colours"
inner focus output WL-4 >/dev/null
"${desktop[@]}" WAYLAND_DISPLAY="$display" wtype a
timeout 10 tail --pid="$saver" -f /dev/null || fail "a key did not end the saver"
status=0
wait "$saver" || status=$?
[ "$status" -eq 0 ] || fail "the saver ended with code $status"
[ ! -s "$work/stderr" ] || fail "the saver wrote to stderr"
echo "PASS"
