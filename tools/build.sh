#!/usr/bin/env bash
# Configures and builds into build/ (the program ends up as build/tavscr); leading -DNAME=VALUE
# arguments go to the configuration, the others to the build.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
while [ $# -gt 0 ] && [[ $1 == -D* ]]; do
    configure+=("$1")
    shift
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build build -j"$(nproc)" "$@"
