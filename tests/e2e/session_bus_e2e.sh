#!/usr/bin/env bash
# Without a session bus the saver starts no bus of its own: no dbus-launch, no dbus-daemon, during
# the run or after it, for a user whose home it cannot write.
source "$(dirname "$0")/x_server.sh"

if [ "$(id -u)" -ne 0 ] || ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    echo "SKIP: needs root to run the program as another user"
    exit 0
fi
command -v dbus-launch >/dev/null || { echo "SKIP: dbus-launch (dbus-x11) is not installed"; exit 0; }

chmod 755 "$WORK"
mkdir -m 755 "$WORK/home"
mkdir -m 700 "$WORK/runtime-nobody"
chown 65534:65534 "$WORK/runtime-nobody"
as_user() {
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -u DBUS_SESSION_BUS_ADDRESS HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime-nobody" "$@"
}

# The bus processes of this test's user that belong to this test's display.
bus_processes() {
    local pid
    for pid in $(pgrep -u 65534 -x 'dbus-launch|dbus-daemon'); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}
end_bus_processes() {
    local pid
    for pid in $(bus_processes); do kill "$pid" 2>/dev/null || true; done
}
trap 'end_bus_processes; cleanup' EXIT

as_user "$PROGRAM" 2>"$WORK/stderr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
sleep 1
running=$(bus_processes)
[ -z "$running" ] || fail "the saver started a session bus: $(ps -o pid=,args= -p "${running//$'\n'/,}")"
xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
sleep 0.5
left=$(bus_processes)
[ -z "$left" ] || fail "a session bus outlived the saver: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
echo "PASS"
