#!/usr/bin/env bash
# Started without XDG_RUNTIME_DIR, as some hosts start it, the program prints no warning of Qt's
# about it and makes no folder in the temporary folder: the saver and the dialog alone.
source "$(dirname "$0")/x_server.sh"

mkdir -m 700 "$WORK/tmp" "$WORK/home"
for arguments in "" --settings; do
    # shellcheck disable=SC2086  # no arguments at all for the saver
    env -u XDG_RUNTIME_DIR TMPDIR="$WORK/tmp" HOME="$WORK/home" "$PROGRAM" $arguments 2>"$WORK/stderr" &
    pid=$!
    if [ -z "$arguments" ]; then wait_for_window "タボリンスクリーンセーバー"; else wait_for_window "タボリンの動作環境"; fi >/dev/null
    kill -s TERM "$pid"
    wait_for_exit "$pid" 5 || true
    ! grep -F QStandardPaths "$WORK/stderr" >&2 || fail "a warning about the runtime folder with '$arguments'"
    [ -z "$(ls -A "$WORK/tmp")" ] || fail "'$arguments' made $(ls -A "$WORK/tmp") in the temporary folder"
    echo "'$arguments': no warning, nothing in the temporary folder"
done
echo "PASS"
