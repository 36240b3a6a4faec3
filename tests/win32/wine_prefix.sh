#!/usr/bin/env bash
# Makes a fresh Wine prefix for the Windows tests and keeps its server running, or stops that server:
#   wine_prefix.sh new PREFIX     (any old prefix there is removed first)
#   wine_prefix.sh stop PREFIX
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

# Alone the server quits seconds after its last program, and the next start then costs a second;
# kept a minute, a test run that is cut short leaves nothing behind for long.
server_linger_seconds=60

stop_server() {
    [ ! -d "$WINEPREFIX" ] || wineserver -k 2>/dev/null || true
}

# The server and the services that Wine starts outlive the command that started them: they must
# not hold its output open, or whoever reads that output (ctest among them) waits for them.
quietly() {
    "$@" </dev/null >/dev/null 2>&1 || { echo "failed in $WINEPREFIX: $*" >&2; return 1; }
}

new_prefix() {
    # Its server is found by the folder's inode: removed under a running server, it would linger on.
    stop_server
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    quietly wineserver -p"$server_linger_seconds"
    # No Mono and no Gecko, whose installers would ask on a screen, and no menu builder, which
    # would make desktop menu folders in the user's home.
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" quietly wineboot -i
    quietly wine regedit /S "$(winepath -w "$1")"
    touch "$WINEPREFIX/.ready"
}

# Without a window manager, a managed window that closes makes Wine wait two seconds; the dialog
# fonts that Japanese Windows has are mapped to the Japanese font installed here.
registry_settings() {
    local japanese_font="Noto Sans CJK JP"
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"MS Shell Dlg"="$japanese_font"
"MS Shell Dlg 2"="$japanese_font"
"MS Gothic"="$japanese_font"
"MS UI Gothic"="$japanese_font"
"ＭＳ ゴシック"="$japanese_font"
REG
}

case "$action" in
    new)
        registry=$(mktemp --suffix=.reg)
        trap 'rm -f "$registry"' EXIT
        registry_settings >"$registry"
        new_prefix "$registry"
        ;;
    stop) stop_server ;;
    *) echo "usage: $0 new|stop PREFIX" >&2; exit 2 ;;
esac
