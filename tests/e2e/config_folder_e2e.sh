#!/usr/bin/env bash
# An installed copy, in a folder that its user cannot write, reads and saves the settings in the
# user's configuration folder and leaves its own folder alone.
source "$(dirname "$0")/x_server.sh"

if [ "$(id -u)" -ne 0 ] || ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    echo "SKIP: needs root to run the program as another user"
    exit 0
fi
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups env -u HOME "$@"; }

chmod 755 "$WORK"
INSTALLED="$WORK/libexec"
mkdir -m 755 "$INSTALLED"
copy_program "$PROGRAM" "$INSTALLED/tavscr"
installed_files=$(ls "$INSTALLED")  # the program and the modules it loads
mkdir -m 700 "$WORK/user" "$WORK/user/runtime"
CONFIG="$WORK/user/config"
mkdir -p "$CONFIG/tavscr"
printf '[Control]\ntimer_int=002\nback_color_flg=1\nback_color_r=160\n' >"$CONFIG/tavscr/tavscr.ini"
chown -R 65534:65534 "$WORK/user"
export XDG_RUNTIME_DIR="$WORK/user/runtime" XDG_CONFIG_HOME="$CONFIG"

as_user "$INSTALLED/tavscr" 2>"$WORK/stderr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
screenshot_until "$WORK/shot.png" "#A00000" -gt $((1024 * 768 * 9 / 10))
background=$(pixels_of "$WORK/shot.png" "#A00000")
echo "background from the configuration folder: $background of $((1024 * 768)) pixels"
[ "$background" -gt $((1024 * 768 * 9 / 10)) ] || fail "the settings in the configuration folder were not read"
xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"

start_window_manager
save_through_dialog as_user "$INSTALLED/tavscr"
grep -q "^n_size=030" "$CONFIG/tavscr/tavscr.ini" || fail "the save did not reach the configuration folder"
grep -q "^back_color_r=160" "$CONFIG/tavscr/tavscr.ini" || fail "the save lost a value"

# A user who has never saved gets the folder made on the first save.
export XDG_CONFIG_HOME="$WORK/user/new/config"
save_through_dialog as_user "$INSTALLED/tavscr"
[ -f "$XDG_CONFIG_HOME/tavscr/tavscr.ini" ] || fail "the first save made no settings file"
[ "$(stat -c %u "$XDG_CONFIG_HOME/tavscr")" = 65534 ] || fail "the new folder is not the user's"
[ "$(ls "$INSTALLED")" = "$installed_files" ] || fail "something was written beside the installed program"
echo "PASS"
