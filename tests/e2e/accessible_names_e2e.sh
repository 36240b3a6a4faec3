#!/usr/bin/env bash
# The settings dialog as a screen reader reads it through at-spi: every scroll bar, text field, option
# button and the check box says the caption beside it, in the dialog's language.
source "$(dirname "$0")/x_server.sh"

# A session bus of the test's own, which starts the at-spi bus on the first request, as a desktop does.
command -v dbus-daemon >/dev/null || { echo "SKIP: no dbus-daemon to run a session bus"; exit 0; }
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus" 4>"$WORK/bus.pid" ||
    { echo "SKIP: a session bus cannot run here"; exit 0; }
trap 'kill "$(cat "$WORK/bus.pid")" 2>/dev/null; cleanup' EXIT
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
at_spi() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1; }
at_spi org.a11y.Bus.GetAddress || { echo "SKIP: the at-spi bus cannot run (at-spi2-core)"; exit 0; }
# What a screen reader sets when it starts: applications then put their widgets on the bus.
at_spi org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true ||
    fail "at-spi would not be switched on"

# Each language, whatever the machine's; the window is looked for on the bus only, as X window names
# depend on locales the machine may not have. The file holds the Japanese names, then the English.
read_names() { "$(dirname "$0")/accessible_names.py" "$title" >"$WORK/names"; }
for run in "ja_JP.UTF-8 タボリンの動作環境 3" "C.UTF-8 Taborin_Settings 4"; do
    read -r locale title column <<<"$run"
    title=${title//_/ }
    QT_ACCESSIBILITY=1 LC_ALL=$locale LANGUAGE= "$PROGRAM" --settings 2>"$WORK/stderr" &
    dialog=$!
    wait_until read_names || fail "$locale: the dialog did not appear on the at-spi bus"
    cut -f2,"$column" "$(dirname "$0")/accessible_names.tsv" >"$WORK/expected"
    diff -u "$WORK/expected" "$WORK/names" || fail "$locale: names read through at-spi differ from the captions"
    kill "$dialog"
    wait "$dialog" 2>/dev/null || true
done
echo "PASS"
