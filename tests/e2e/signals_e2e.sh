#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the saver, the dialog before it and the dialog alone, and the
# program dies by the signal, as a host that sends it expects; a dialog so ended saves nothing and
# no saver follows it.
source "$(dirname "$0")/x_server.sh"

printf '[Control]\r\nn_size=060\r\n' >"$WORK/tavscr.ini"
cp "$WORK/tavscr.ini" "$WORK/before.ini"

# $1: the signal's name; $2: the window to send it in; the rest: the program's arguments.
expect_death_by() {
    local signal=$1 window=$2
    shift 2
    "$PROGRAM" "$@" --n-size 44 2>"$WORK/stderr" &
    local pid=$! status=0
    wait_for_window "$window" >/dev/null
    kill -s "$signal" "$pid"
    wait_for_exit "$pid" 5 || status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "'$*' ended with status $status after SIG$signal"
    cmp -s "$WORK/tavscr.ini" "$WORK/before.ini" || fail "'$*' saved after SIG$signal"
    [ ! -s "$WORK/stderr" ] || fail "'$*' wrote to stderr after SIG$signal"
    echo "SIG$signal in '$window' ends '$*' by the signal"
}

for signal in TERM INT HUP; do
    expect_death_by "$signal" "タボリンスクリーンセーバー"
    expect_death_by "$signal" "タボリンの動作環境" /c
    expect_death_by "$signal" "タボリンの動作環境" --settings
done
echo "PASS"
