#!/usr/bin/env bash
# Displays that Qt cannot use get the program's own line and exit code 1, never Qt's abort: a screen
# number the server lacks and a server whose setup reply is cut short. Fifty copies started at once
# on a server that resets whenever its last client leaves do not abort either.
X_RESETS=1
source "$(dirname "$0")/x_server.sh"

# Runs the program on the display given; the exit code goes to $WORK/status, stderr to $WORK/stderr.
run_on() {
    local status=0
    DISPLAY=$1 timeout 20 "$PROGRAM" 2>"$WORK/stderr" || status=$?
    echo "$status" >"$WORK/status"
}

expect_refused() {
    run_on "$1"
    [ "$(cat "$WORK/status")" -eq 1 ] || fail "$1: exit code $(cat "$WORK/status"), not 1"
    [ "$(cat "$WORK/stderr")" = "tavscr: cannot open display \"$1\"$2" ] || fail "$1: not the program's own line"
}

expect_refused "$DISPLAY.7" " (it has no screen 7)"

# A server that announces one screen and sends none of it, in the abstract socket libxcb tries first;
# it writes its display's name once it listens.
python3 - "$WORK/fake_display" <<'PYTHON' &
import os, socket, struct, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
for number in range(64100, 64200):
    try:
        server.bind("\0/tmp/.X11-unix/X%d" % number)
        break
    except OSError:
        pass
server.listen(1)
with open(sys.argv[1] + ".part", "w") as name:
    name.write(":%d" % number)
os.rename(sys.argv[1] + ".part", sys.argv[1])
client, _ = server.accept()
# As a real server, the reply only after the request: the byte order, the version, the lengths of the
# authorisation's name and data, each padded to four bytes.
request = client.recv(12, socket.MSG_WAITALL)
name_length, data_length = struct.unpack("<HH", request[6:10])
if name_length or data_length:
    client.recv(-(-name_length // 4) * 4 + -(-data_length // 4) * 4, socket.MSG_WAITALL)
# Success, protocol 11.0, the fixed part's 8 units of four bytes and no more, one screen announced.
client.sendall(struct.pack("<BBHHHIIIIHHBBBBBBBB4x", 1, 0, 11, 0, 8, 0, 0, 0x1fffff, 0, 0, 0xffff, 1, 0,
                           0, 0, 32, 32, 8, 255))
client.shutdown(socket.SHUT_WR)
while client.recv(4096):
    pass
PYTHON
wait_until test -s "$WORK/fake_display" || fail "the fake server did not start"
expect_refused "$(cat "$WORK/fake_display")" " (the server's setup reply is cut short)"

for copy in $(seq 50); do
    (
        status=0
        "$PROGRAM" 2>"$WORK/stderr.$copy" || status=$?
        echo "$status" >"$WORK/status.$copy"
    ) &
done
ended_copies() { find "$WORK" -name 'status.*' | wc -l; }
all_but_one_ended() { [ "$(ended_copies)" -ge 49 ]; }
# All but the one that holds the lock end; that one shows the saver.
wait_until all_but_one_ended || fail "$((50 - $(ended_copies))) copies still running"
[ "$(ended_copies)" -eq 50 ] || wait_for_window "タボリンスクリーンセーバー" >/dev/null
echo "exit codes: $(cat "$WORK"/status.* | sort | uniq -c | tr '\n' ' ')"
for copy in $(seq 50); do
    [ -e "$WORK/status.$copy" ] || continue
    status=$(cat "$WORK/status.$copy")
    line=$(cat "$WORK/stderr.$copy")
    case "$status:$line" in
    "0:tavscr: already running"*) ;;
    "1:tavscr: cannot open display \"$DISPLAY\"") ;;
    *) fail "copy $copy: exit code $status, stderr: $line" ;;
    esac
done
echo "PASS"
