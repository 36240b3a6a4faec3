#!/usr/bin/env bash
# The installer under Wine, silently (/S), in a prefix made afresh: it installs the zip's files for
# the user alone, selects the saver, which then runs from there, and registers an uninstaller that
# takes all of it away again but the user's settings and a saver chosen since. Installer and
# uninstaller describe themselves, as Properties and Task Manager show it.
#   installer_test.sh PREFIX INSTALLER ZIP VERSION VERSION_TEXT
set -euo pipefail
prefix=$1 zip=$3 version=$4 version_text=$5
here=$(dirname "$0")
source "$here/../../e2e/x_server.sh" "$2"
setup=$WORK/tavscr-$version-setup.exe
mv "$PROGRAM" "$setup"
(mkdir "$WORK/zip" && cd "$WORK/zip" && cmake -E tar xf "$zip")
# A drawing program under Wine may wait some 10 s for Wine's services once the prefix sat idle.
export POLL_SECONDS=60

"$here/../wine_prefix.sh" new "$prefix"
trap '"$here/../wine_prefix.sh" stop "$prefix"; cleanup' EXIT
win() { "$here/../wine_run.sh" "$prefix" "$@" 2>>"$WORK/stderr"; }
unix_path() { realpath -m "$(win winepath -u "$1" | tr -d '\r')"; }
desktop='HKCU\Control Panel\Desktop'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tavscr'

# A value as reg.exe shows it, empty when there is none.
registry_value() {
    win reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p"
}
# The uninstaller's values as a .reg file shows them, in UTF-8 (reg.exe's own output loses the
# Japanese): one line each, NAME=VALUE, the strings unescaped.
read_uninstall_entry() {
    win reg export "$uninstall_key" "$(win winepath -w "$WORK/entry.reg" | tr -d '\r')" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$WORK/entry.reg" | tr -d '\r' |
        sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p' |
        sed 's/\\\(.\)/\1/g'
}
entry_value() { sed -n "s/^$1=//p" <<<"$entry"; }
# A program's FileDescription, read by Windows' own version functions.
expect_description() {
    local description
    description=$(win "$version_text" "$(win winepath -w "$1" | tr -d '\r')" FileDescription | tr -d '\r')
    [ "$description" = "$2" ] || fail "$(basename "$1") describes itself as \"$description\", not \"$2\""
}

local_app_data=$(unix_path "$(win cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
app_data=$(unix_path "$(win cmd /c echo %APPDATA% | tr -d '\r')")
default_folder=$local_app_data/Programs/tavscr

# Runs the installer, into the folder given (a Windows path) or its default one, and checks what it
# put in place; sets FOLDER (a Unix path) and SCRNSAVE (the saver as Windows' settings name it).
# cmd passes the line as typed: /D= takes the rest of it, blanks and all, and no quotes.
install() {
    win reg add "$desktop" /v ScreenSaveActive /d 0 /f >/dev/null
    win cmd /c "$(win winepath -w "$setup" | tr -d '\r') /S${1:+ /D=$1}" || fail "the installer ended with an error"
    entry=$(read_uninstall_entry)
    local windows_folder
    windows_folder=$(entry_value InstallLocation)
    FOLDER=$(unix_path "$windows_folder")
    [ -d "$FOLDER" ] || fail "no installation folder: $FOLDER"
    [ "$(ls "$FOLDER" | tr '\n' ' ')" = "tavscr-en.hlp tavscr.hlp tavscr.scr uninstall.exe " ] ||
        fail "installed: $(ls "$FOLDER")"
    cmp "$WORK/zip/tavscr.scr" "$FOLDER/tavscr.scr" || fail "the installed tavscr.scr is not the zip's"
    cmp "$WORK/zip/tavscr.hlp" "$FOLDER/tavscr.hlp" || fail "the installed tavscr.hlp is not the zip's"

    SCRNSAVE=$(registry_value "$desktop" SCRNSAVE.EXE)
    [[ "$SCRNSAVE" != *" "* ]] || fail "SCRNSAVE.EXE is not a short path: $SCRNSAVE"
    [ "$(unix_path "$SCRNSAVE")" = "$FOLDER/tavscr.scr" ] ||
        fail "SCRNSAVE.EXE names $SCRNSAVE"
    [ "$(registry_value "$desktop" ScreenSaveActive)" = 1 ] || fail "the saver was not switched on"

    local name value
    while IFS='|' read -r name value; do
        [ "$(entry_value "$name")" = "$value" ] || fail "$name is $(entry_value "$name"), not $value"
    done <<VALUES
DisplayName|タボリン
DisplayVersion|$version
Publisher|tavscr developers
DisplayIcon|$windows_folder\tavscr.scr,0
UninstallString|"$windows_folder\uninstall.exe"
QuietUninstallString|"$windows_folder\uninstall.exe" /S
VALUES
}

# Runs the uninstaller that the key names, silently. It goes on in a copy of itself, so this waits
# for its key to go.
uninstall() {
    local uninstaller
    uninstaller=$(entry_value UninstallString)
    win "${uninstaller//\"/}" /S || fail "the uninstaller ended with an error"
    wait_until uninstalled || fail "the uninstaller left its key or itself: $(ls -A "$FOLDER" 2>&1)"
}
uninstalled() {
    ! win reg query "$uninstall_key" >/dev/null 2>&1 && [ ! -e "$FOLDER/uninstall.exe" ]
}

# The default folder; the saver runs from it; its settings under %APPDATA% are the user's.
expect_description "$setup" "タボリン $version Setup"
install
[ "$FOLDER" = "$default_folder" ] || fail "installed into $FOLDER"
expect_description "$FOLDER/uninstall.exe" "タボリン $version Uninstall"
# Wine draws through the display that its prefix's services started with, which had none.
"$here/../wine_prefix.sh" stop "$prefix"
WINE_DISPLAY=$DISPLAY win "$SCRNSAVE" /s &
saver=$!
expect_saver_colours "#000000" "#00FF00"
xdotool key shift
wait_for_exit "$saver" 30 || fail "the installed saver ended with an error"
mkdir -p "$app_data/tavscr"
printf '[Control]\r\ntimer_int=050\r\n' >"$app_data/tavscr/tavscr.ini"
cp "$app_data/tavscr/tavscr.ini" "$WORK/settings.ini"
uninstall
[ ! -e "$FOLDER" ] || fail "the installation folder is left: $(ls -A "$FOLDER")"
[ -z "$(registry_value "$desktop" SCRNSAVE.EXE)" ] || fail "SCRNSAVE.EXE still names the saver"
[ "$(registry_value "$desktop" ScreenSaveActive)" = 0 ] || fail "the saver left was not switched off"
cmp "$WORK/settings.ini" "$app_data/tavscr/tavscr.ini" || fail "the settings under %APPDATA% changed"

# A folder of the user's choice, with a blank and Japanese in its name: the saver is named by its
# short path; settings saved beside the saver keep the folder and stay as they are.
install 'C:\Saver Folder\タボリン'
[ "$FOLDER" = "$(unix_path 'C:\Saver Folder\タボリン')" ] || fail "installed into $FOLDER"
cp "$WORK/settings.ini" "$FOLDER/tavscr.ini"
uninstall
[ "$(ls -A "$FOLDER")" = tavscr.ini ] || fail "the folder keeps: $(ls -A "$FOLDER")"
cmp "$WORK/settings.ini" "$FOLDER/tavscr.ini" || fail "the settings beside the saver changed"
[ -z "$(registry_value "$desktop" SCRNSAVE.EXE)" ] || fail "SCRNSAVE.EXE still names the saver"

# A saver chosen after the installation stays chosen, and on.
install
other_saver='C:\windows\system32\other.scr'
win reg add "$desktop" /v SCRNSAVE.EXE /d "$other_saver" /f >/dev/null
uninstall
[ ! -e "$FOLDER" ] || fail "the installation folder is left: $(ls -A "$FOLDER")"
[ "$(registry_value "$desktop" SCRNSAVE.EXE)" = "$other_saver" ] || fail "the other saver was deselected"
[ "$(registry_value "$desktop" ScreenSaveActive)" = 1 ] || fail "the other saver was switched off"
echo "installed, ran, uninstalled; settings kept, another saver left alone"
