#!/usr/bin/env bash
# XScreenSaver's own settings program reads tavscr.xml: it takes every option of a programs line
# into its controls without a warning, writes the same command line back for the preview, and shows
# them in a panel that fits a 1024x768 screen.
# Usage: xscreensaver_panel_test.sh PROGRAM SOURCE_DIR
config=/usr/share/xscreensaver/config
hacks=/usr/libexec/xscreensaver
if ! command -v xscreensaver-settings >/dev/null || [ ! -d "$config" ] || [ ! -d "$hacks" ]; then
    echo "SKIP: XScreenSaver's settings program is not installed"
    exit 0
fi
# The settings program reads its config folder only, so a private mount namespace lays our file
# over it; that needs root. It refuses to run as root, so it runs as nobody.
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: needs root and mount namespaces"
    exit 0
fi
source_dir=$2
source "$source_dir/tests/e2e/x_server.sh"

chmod 755 "$WORK"
mkdir "$WORK/config" "$WORK/hacks" "$WORK/home"
cp "$source_dir/data/tavscr.xml" "$WORK/config/"
# The preview runs the display mode; what it draws is not the point here.
printf '#!/bin/sh\nexit 0\n' >"$WORK/hacks/tavscr"
chmod 755 "$WORK/hacks/tavscr"

# Every option at a value other than its default, in the order of the panel's controls.
command="tavscr --root --max-n 20 --timer-int 50 --fission 7 --n-leng 40 --n-size 60 --color-flg 2"
command+=" --const-color-r 10 --const-color-g 20 --const-color-b 30 --back-color-flg 1"
command+=" --back-color-r 40 --back-color-g 50 --back-color-b 60"
cat >"$WORK/home/.xscreensaver" <<EOF
mode:		one
selected:	0
programs:	"タボリン" $command \n
EOF
chown -R 65534:65534 "$WORK/home"

unshare -m --propagation private sh -c '
    mount --bind "$1/config" "$2" && mount --bind "$1/hacks" "$3" &&
    exec setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME="$1/home" \
        XDG_RUNTIME_DIR="$1/home" DISPLAY="$4" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        xscreensaver-settings --debug' sh "$WORK" "$config" "$hacks" "$DISPLAY" >"$WORK/panel.log" 2>&1 &
PANEL=$!

# After reading the file the program rebuilds the command from its controls for the preview.
rebuilt() {
    sed -n '/reading .*tavscr\.xml/,$p' "$WORK/panel.log" | sed -n 's/.*scheduling preview "\(.*\)"$/\1/p' | head -1
}
for _ in $(seq 200); do
    [ -n "$(rebuilt)" ] && break
    kill -0 "$PANEL" 2>/dev/null || break
    sleep 0.1
done

grep -q "reading .*tavscr\.xml" "$WORK/panel.log" || { cat "$WORK/panel.log" >&2; fail "tavscr.xml was not read"; }
if grep -i "warning" "$WORK/panel.log" >&2; then fail "the settings program warns about tavscr"; fi
[ "$(rebuilt)" = "$command" ] || fail "the panel rebuilt '$(rebuilt)' from '$command'"

# The panel opens from the Settings... button, which on this 1024x768 screen sits at a fixed place of
# the main window; the panel has the same title. It must leave room for a title bar and a desktop
# panel, or its Save row is out of reach.
title="XScreenSaver: タボリン Settings"
main=$(wait_for_window "$title")
panel=
for _ in $(seq 5); do
    xdotool mousemove --window "$main" 813 540 click 1
    sleep 1
    panel=$(xdotool search --onlyvisible --name "^$title\$" | grep -vx "$main" | head -1) && break
done
[ -n "$panel" ] || fail "the Settings... button did not open the panel"
width=$(xwininfo -id "$panel" | sed -n 's/^ *Width: //p')
height=$(xwininfo -id "$panel" | sed -n 's/^ *Height: //p')
kill "$PANEL" 2>/dev/null || true
[ "$width" -le 1024 ] && [ "$height" -le 700 ] || fail "the panel is ${width}x$height, more than 1024x700"
echo "PASS: XScreenSaver's settings program reads every option of tavscr.xml, in a panel of ${width}x$height"
