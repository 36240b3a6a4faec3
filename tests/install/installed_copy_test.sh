#!/usr/bin/env bash
# The package's program, run as root from its installed folder or through a link from elsewhere,
# names and saves its settings in the user's configuration folder and writes nothing beside itself.
# Usage: installed_copy_test.sh TREE (the package's files unpacked, usr/ at its top)
tree=$(realpath "$1")
source "$(dirname "$0")/../e2e/x_server.sh" "$tree/usr/libexec/xscreensaver/tavscr"

[ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null || { echo "SKIP: needs root and mount namespaces"; exit 0; }
# The package's libexec in the place of the system's, for this command alone: the program lies at
# the path it was built to be installed at, and the system stays as it is.
as_installed() {
    unshare --mount --propagation private sh -c 'mount --bind "$1/usr/libexec" /usr/libexec && shift && exec "$@"' \
        sh "$tree" "$@"
}
installed=/usr/libexec/xscreensaver/tavscr
tree_before=$(find "$tree" | sort)

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
mkdir "$HOME"
as_installed "$installed" --help >"$WORK/usage"
grep -qF "Settings file: $XDG_CONFIG_HOME/tavscr/tavscr.ini," "$WORK/usage" ||
    fail "--help of the installed copy names $(grep 'Settings file' "$WORK/usage")"

# A link of the user's own to the installed program; the home folder's .config without XDG_CONFIG_HOME.
mkdir "$WORK/elsewhere"
ln -s "$installed" "$WORK/elsewhere/tavscr"
as_installed env -u XDG_CONFIG_HOME "$WORK/elsewhere/tavscr" --help >"$WORK/usage"
grep -qF "Settings file: $HOME/.config/tavscr/tavscr.ini," "$WORK/usage" ||
    fail "--help through a link names $(grep 'Settings file' "$WORK/usage")"

start_window_manager
save_through_dialog as_installed "$installed"
[ -f "$XDG_CONFIG_HOME/tavscr/tavscr.ini" ] || fail "root's save did not reach \$XDG_CONFIG_HOME/tavscr"
[ "$(find "$tree" | sort)" = "$tree_before" ] ||
    fail "the installed copy wrote beside itself: $(diff <(echo "$tree_before") <(find "$tree" | sort))"
echo "PASS"
