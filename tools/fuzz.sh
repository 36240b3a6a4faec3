#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ and runs each for SECONDS (default 10) side by side;
# fails on any crash, hang or failed check, leaving the input under build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
targets=(profile_text_fuzz text_to_number_fuzz)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTAVSCR_FUZZ=ON -DBUILD_TESTING=ON -DTAVSCR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# New inputs go to a scratch corpus; the seeds in the repository stay as they are.
mkdir -p build-fuzz/artifacts build-fuzz/logs
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    build-fuzz/fuzz/$target "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
        >"build-fuzz/logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=build-fuzz/logs/$target.log
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target ran $runs inputs in ${seconds} s without a fault"
    else
        failed=$((failed + 1))
        echo "fuzz: $target FAILED; the end of $log:"
        tail -n 40 "$log"
    fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
