#!/usr/bin/env bash
# Whole-program cost of the saver beside references, each alone in a fresh Xvfb of the same size: an
# empty full-screen Qt window with the same timer (bench/empty_window), XScreenSaver's wander hack (a
# random-walk trail at a 10 ms step), and the price of a frame: a client without a toolkit that draws
# one changed pixel per frame with the saver's own surface (bench/x11/one_point_frames; on Wayland
# bench/wayland/own_connection_frames, on a connection of its own), when the build has it. Prints,
# per case, the client's and the X server's CPU seconds per second, the client's peak memory (VmHWM),
# ticks per second, then the ratios. The same follows on Wayland, each case alone in a fresh headless
# sway (pixman renderer, 60 Hz), run as an unprivileged user, with the compositor's CPU time in the X
# server's place.
#
# Usage: bench/whole_program.sh [build folder]   (default build/; WARMUP and MEASURE in seconds,
#        default 30 and 20; SIZES, default "1920x1080 3840x2160"; PLATFORMS, default "host x11 wayland";
#        HOST_RUNS, default 11; WINDOWS_BUILD, default build-windows/, whose tavscr.scr runs under Wine beside the Linux
#        saver on X11 when wine is there)
# Reads only /proc/PID/schedstat (CPU time in nanoseconds) and /proc/PID/status, and bench/host/host_start
# the X server's DAMAGE. The tick counts come from the programs themselves:
# with TAVSCR_TICK_FILE set, SIGUSR1 makes them write their tick count so far to that file.
set -euo pipefail
build=$(realpath "${1:-build}")
warmup=${WARMUP:-30}
measure=${MEASURE:-20}
sizes=${SIZES:-"1920x1080 3840x2160"}
platforms=${PLATFORMS:-"host x11 wayland"}
wander=/usr/libexec/xscreensaver/wander
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    local left
    left=$(jobs -p)
    [ -z "$left" ] || kill $left 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

tools=("$build/tavscr" "$build/bench/empty_window")
[[ " $platforms " != *" host "* ]] || tools+=("$build/bench/host/host_start" "$wander")
[[ " $platforms " != *" x11 "* ]] || tools+=("$wander")
[[ " $platforms " != *" wayland "* ]] || tools+=(/usr/bin/sway)
for tool in "${tools[@]}"; do
    [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 1; }
done

# A folder with the saver and a settings file: "defaults" has none, "full" the heaviest load.
make_saver_folder() {
    mkdir -p "$work/$1"
    cp "$build/tavscr" "$work/$1/"
    [ "$1" = full ] && printf '%s\n' '[Control]' timer_int=001 max_n=050 fission=100 n_leng=100 \
        n_size=030 color_flg=0 >"$work/$1/tavscr.ini"
    return 0
}
make_saver_folder defaults
make_saver_folder full
touch "$work/ticks"

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }  # on a CPU, user and system alike
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
ask_ticks() {  # the program's tick count, or "-" when it keeps none
    [ "$2" = - ] && { echo -; return; }
    : >"$work/ticks"
    kill -USR1 "$1"
    for _ in $(seq 50); do [ -s "$work/ticks" ] && break; sleep 0.02; done
    if [ -s "$work/ticks" ]; then cat "$work/ticks"; else echo -; fi
}

# run NAME SIZE TICKS(yes or -) COMMAND...: prints "NAME SIZE client server peak_kb ticks_per_s"
run() {
    local name=$1 size=$2 counts=$3
    shift 3
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    local server=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$work/display")" TAVSCR_TICK_FILE="$work/ticks" XDG_RUNTIME_DIR="$work" "$@" \
        >/dev/null 2>&1 &
    local client=$!
    measure_pair "$name" "$size" "$counts" $client $server
    rm -f "$work/display"
}

# measure_pair NAME SIZE TICKS CLIENT SERVER: after the warm-up, measures and then ends both
measure_pair() {
    local name=$1 size=$2 counts=$3 client=$4 server=$5
    sleep "$warmup"
    local c0 s0 t0 c1 s1 t1 peak
    c0=$(cpu_ns $client) s0=$(cpu_ns $server) t0=$(ask_ticks $client "$counts")
    sleep "$measure"
    c1=$(cpu_ns $client) s1=$(cpu_ns $server) t1=$(ask_ticks $client "$counts")
    peak=$(peak_kb $client)
    kill $client $server
    wait $client $server 2>/dev/null || true
    awk -v n="$name" -v z="$size" -v c=$((c1 - c0)) -v s=$((s1 - s0)) \
        -v d="$measure" -v p="$peak" -v t0="$t0" -v t1="$t1" 'BEGIN {
            printf "%s %s %.4f %.4f %d %s\n", n, z, c / 1e9 / d, s / 1e9 / d, p,
                   t0 == "-" ? "-" : sprintf("%.0f", (t1 - t0) / d) }'
}

# print_table SERVER RESULTS: one row per case, with SERVER naming the display server's column
print_table() {
    echo "| case | screen | client CPU/s | $1 CPU/s | total CPU/s | peak memory | ticks/s |"
    echo "|---|---|---|---|---|---|---|"
    awk '{ printf "| %s | %s | %.4f | %.4f | %.4f | %.1f MB | %s |\n", $1, $2, $3, $4, $3 + $4, $5 / 1024, $6 }' "$2"
    echo
}

# The X11 cases and their tables.
x11_cases() {
    results="$work/results"
    local one_point_frames="$build/bench/x11/one_point_frames"
    for size in $sizes; do
        run tavscr-defaults "$size" yes "$work/defaults/tavscr" >>"$results"
        run tavscr-root "$size" yes "$work/defaults/tavscr" --root >>"$results"
        run wander "$size" - "$wander" -root -delay 10000 >>"$results"
        [ ! -x "$one_point_frames" ] || run one-point-frames-10ms "$size" - "$one_point_frames" 10 >>"$results"
        run empty-10ms "$size" yes "$build/bench/empty_window" 10 >>"$results"
        run tavscr-full "$size" yes "$work/full/tavscr" >>"$results"
        run empty-1ms "$size" yes "$build/bench/empty_window" 1 >>"$results"
    done

    print_table "X server" "$results"
    awk '
        { total[$1 " " $2] = $3 + $4; peak[$1 " " $2] = $5 / 1024; ticks[$1 " " $2] = $6; size[$2] = 1 }
        END {
            for (z in size) {
                printf "%s: defaults / wander %.2fx; --root / wander %.2fx; full / empty 1 ms %.2fx; ",
                    z, total["tavscr-defaults " z] / total["wander " z], total["tavscr-root " z] / total["wander " z],
                    total["tavscr-full " z] / total["empty-1ms " z]
                printf "ticks full / empty 1 ms %.1f %%; ", 100 * ticks["tavscr-full " z] / ticks["empty-1ms " z]
                printf "peak memory above the empty window %+.1f MB\n", peak["tavscr-defaults " z] - peak["empty-10ms " z]
            }
            for (z in size)
                if (("one-point-frames-10ms " z) in total)
                    printf "%s: --root / one-point frames without a toolkit %.2fx; one-point frames / wander %.2fx\n",
                        z, total["tavscr-root " z] / total["one-point-frames-10ms " z],
                        total["one-point-frames-10ms " z] / total["wander " z]
            if (("tavscr-defaults 3840x2160") in total && ("tavscr-defaults 1920x1080") in total)
                printf "defaults 3840x2160 / 1920x1080: %.2fx\n",
                    total["tavscr-defaults 3840x2160"] / total["tavscr-defaults 1920x1080"]
        }' "$results"
}

# --- Wayland ---------------------------------------------------------------------------------------
# sway refuses to run as root, so root runs the compositor and its client as the user nobody, who
# owns the saver's folders (so that it reads the settings file beside it) and the tick file.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$work/defaults" "$work/full" "$work/ticks"
fi

# run_wayland NAME SIZE TICKS COMMAND...: as run, in a fresh headless sway with one output of SIZE
run_wayland() {
    local name=$1 size=$2 counts=$3
    shift 3
    local runtime="$work/runtime" socket=""
    rm -rf "$runtime"
    mkdir -m 700 "$runtime"
    printf 'output HEADLESS-1 resolution %s\nxwayland disable\n' "$size" >"$work/sway.cfg"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$runtime"
    local desktop=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime")
    "${desktop[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.cfg" >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 100); do
        socket=$(cd "$runtime" && ls -1 | grep -E '^wayland-[0-9]+$' | head -1) || true
        [ -n "$socket" ] && break
        sleep 0.1
    done
    "${desktop[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland TAVSCR_TICK_FILE="$work/ticks" "$@" \
        >/dev/null 2>&1 &
    measure_pair "$name" "$size" "$counts" $! $server
}

wayland_cases() {
    local results="$work/wayland-results" own_frames="$build/bench/wayland/own_connection_frames"
    for size in $sizes; do
        run_wayland tavscr-defaults "$size" yes "$work/defaults/tavscr" >>"$results"
        run_wayland empty-10ms "$size" yes "$build/bench/empty_window" 10 >>"$results"
        [ ! -x "$own_frames" ] || run_wayland own-frames-10ms "$size" - "$own_frames" 10 >>"$results"
        run_wayland tavscr-full "$size" yes "$work/full/tavscr" >>"$results"
        run_wayland empty-1ms "$size" yes "$build/bench/empty_window" 1 >>"$results"
    done

    print_table compositor "$results"
    awk '
        { total[$1 " " $2] = $3 + $4; peak[$1 " " $2] = $5 / 1024; ticks[$1 " " $2] = $6; size[$2] = 1 }
        END {
            for (z in size) {
                printf "%s: defaults / empty 10 ms %.2fx; full / empty 1 ms %.2fx; ",
                    z, total["tavscr-defaults " z] / total["empty-10ms " z], total["tavscr-full " z] / total["empty-1ms " z]
                printf "ticks full / empty 1 ms %.1f %%; ", 100 * ticks["tavscr-full " z] / ticks["empty-1ms " z]
                printf "peak memory above the empty window %+.1f MB\n", peak["tavscr-defaults " z] - peak["empty-10ms " z]
            }
            for (z in size)
                if (("own-frames-10ms " z) in total)
                    printf "%s: defaults / one-pixel frames without a toolkit %.2fx\n",
                        z, total["tavscr-defaults " z] / total["own-frames-10ms " z]
            if (("tavscr-defaults 3840x2160") in total && ("tavscr-defaults 1920x1080") in total)
                printf "defaults 3840x2160 / 1920x1080: %.2fx; full load: %.2fx\n",
                    total["tavscr-defaults 3840x2160"] / total["tavscr-defaults 1920x1080"],
                    total["tavscr-full 3840x2160"] / total["tavscr-full 1920x1080"]
        }' "$results"
}

# --- A host's window ------------------------------------------------------------------------------
# tavscr --window-id and wander -window-id by turns in one Xvfb per size, as a host starts and ends
# its display mode: medians of HOST_RUNS starts (default 11) of fork to the first drawing, CPU until
# then, peak memory a second later, and SIGTERM to exit.
host_cases() {
    local results="$work/host-results" runs=${HOST_RUNS:-11}
    mkdir -p -m 700 "$work/host-runtime"
    for size in $sizes; do
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
        local server=$!
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
        for _ in $(seq "$runs"); do
            echo "tavscr $size $(DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/host-runtime" \
                "$build/bench/host/host_start" 1000 "$work/defaults/tavscr" --window-id '{window}')"
            echo "wander $size $(DISPLAY=":$(cat "$work/display")" \
                "$build/bench/host/host_start" 1000 "$wander" -window-id '{window}' -delay 10000)"
        done >>"$results"
        kill $server
        wait $server 2>/dev/null || true
        rm -f "$work/display"
    done
    echo "| case | screen | fork to first drawing | CPU until then | peak memory | SIGTERM to exit |"
    echo "|---|---|---|---|---|---|"
    sort -k1,2 "$results" | awk '
        function median(list, n,    sorted, i, j, t) {
            for (i = 1; i <= n; i++) sorted[i] = list[i]
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
            return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        }
        function row() {
            if (n) printf "| %s | %s | %.1f ms | %.1f ms | %.1f MB | %.2f ms |\n", key_name, key_size, median(first, n), median(cpu, n), median(peak, n) / 1024, median(ended, n)
            n = 0
        }
        $1 " " $2 != key { row(); key = $1 " " $2; key_name = $1; key_size = $2 }
        { n++; first[n] = $3; cpu[n] = $4; peak[n] = $5; ended[n] = $6 }
        END { row() }'
}

for platform in $platforms; do
    echo "## $platform"
    "${platform}_cases"
    echo
done

# tavscr.scr at the defaults under Wine, beside the Linux saver at the defaults and an empty Windows
# window whose timer wakes as the saver's does (Wine's own floor): the program's own CPU seconds per
# second and peak memory (VmHWM, its working set), and its wineserver's CPU apart.
windows_build=$(realpath -m "${WINDOWS_BUILD:-build-windows}")
wine_prefix=$windows_build/wine-prefix-bench
wine_run=$(dirname "$0")/../tests/win32/wine_run.sh
wine_prefix_script=$(dirname "$0")/../tests/win32/wine_prefix.sh

wineserver_of_prefix() {
    local pid
    for pid in $(pgrep -x 'wineserver(64)?'); do
        grep -qz "^WINEPREFIX=$wine_prefix\$" "/proc/$pid/environ" 2>/dev/null && { echo "$pid"; return; }
    done
    echo -
}

# run_wine NAME SIZE PROGRAM ARGUMENTS...: prints "NAME SIZE client wineserver xserver peak_kb"
run_wine() {
    local name=$1 size=$2 program=$3
    shift 3
    mkdir -p "$work/windows"
    cp "$program" "$work/windows/"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    local server=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    # Wine draws through the display its prefix's services started with: they start anew here.
    "$wine_prefix_script" stop "$wine_prefix"
    WINE_DISPLAY=":$(cat "$work/display")" "$wine_run" "$wine_prefix" "$work/windows/$(basename "$program")" "$@" \
        >/dev/null 2>&1 &
    local saver=$!  # Wine's loader becomes the Windows process itself
    sleep "$warmup"
    local wineserver c0 w0 s0 c1 w1 s1 peak
    wineserver=$(wineserver_of_prefix)
    [ "$wineserver" != - ] || { echo "no wineserver for $wine_prefix" >&2; exit 1; }
    c0=$(cpu_ns $saver) w0=$(cpu_ns "$wineserver") s0=$(cpu_ns $server)
    sleep "$measure"
    c1=$(cpu_ns $saver) w1=$(cpu_ns "$wineserver") s1=$(cpu_ns $server)
    peak=$(peak_kb $saver)
    kill $saver $server
    wait $saver $server 2>/dev/null || true
    "$wine_prefix_script" stop "$wine_prefix"
    rm -f "$work/display"
    awk -v n="$name" -v z="$size" -v c=$((c1 - c0)) -v w=$((w1 - w0)) -v s=$((s1 - s0)) -v d="$measure" \
        -v p="$peak" 'BEGIN { printf "%s %s %.4f %.4f %.4f %d\n", n, z, c / 1e9 / d, w / 1e9 / d, s / 1e9 / d, p }'
}

echo "## wine"
if [ ! -f "$windows_build/tavscr.scr" ] || ! command -v wine >/dev/null || [ ! -f "$work/results" ]; then
    echo "tavscr.scr under Wine: skipped (needs wine, $windows_build/tavscr.scr from tools/build-windows.sh and the x11 cases)"
    exit 0
fi
[ -e "$wine_prefix/.ready" ] || "$wine_prefix_script" new "$wine_prefix"
wine_results="$work/wine-results"
for size in $sizes; do
    run_wine tavscr.scr "$size" "$windows_build/tavscr.scr" /s >>"$wine_results"
    run_wine empty.exe "$size" "$windows_build/bench/empty_window.exe" 10 >>"$wine_results"
done
echo "| case | screen | client CPU/s | wineserver CPU/s | X server CPU/s | total CPU/s | peak memory |"
echo "|---|---|---|---|---|---|---|"
awk '$1 == "tavscr-defaults" { printf "| tavscr, Linux | %s | %.4f | - | %.4f | %.4f | %.1f MB |\n", $2, $3, $4, $3 + $4, $5 / 1024 }' \
    "$results"
awk '{ printf "| %s, Wine | %s | %.4f | %.4f | %.4f | %.4f | %.1f MB |\n", $1 == "empty.exe" ? "empty window" : $1, $2,
           $3, $4, $5, $3 + $4 + $5, $6 / 1024 }' "$wine_results"
awk '
    FNR == NR { if ($1 == "tavscr-defaults") { linux[$2] = $3; linux_total[$2] = $3 + $4 }; next }
    $1 == "empty.exe" { floor[$2] = $3 + $4 + $5; next }
    { saver[$2] = $3; saver_total[$2] = $3 + $4 + $5 }
    END {
        for (z in saver) if ((z in linux) && linux[z] > 0 && linux_total[z] > 0) {
            printf "%s: tavscr.scr under Wine / tavscr on Linux, the saver alone %.2fx, with its servers %.2fx", z,
                saver[z] / linux[z], saver_total[z] / linux_total[z]
            if (z in floor) printf "; above the empty window under Wine %.2fx", (saver_total[z] - floor[z]) / linux_total[z]
            printf "\n"
        }
    }' "$results" "$wine_results"
