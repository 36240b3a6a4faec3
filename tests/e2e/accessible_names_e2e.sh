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

# In Japanese, whatever the machine's language; the window is looked for on the bus only, as X
# window names depend on locales the machine may not have.
QT_ACCESSIBILITY=1 LC_ALL=ja_JP.UTF-8 "$PROGRAM" --settings 2>"$WORK/stderr" &
title="タボリンの動作環境"
read_names() { "$(dirname "$0")/accessible_names.py" "$title" >"$WORK/names"; }
wait_until read_names || fail "the dialog did not appear on the at-spi bus"

cut -f2,3 "$(dirname "$0")/accessible_names.tsv" >"$WORK/expected"
diff -u "$WORK/expected" "$WORK/names" || fail "names read through at-spi differ from the captions"
echo "PASS"
