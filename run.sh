#!/usr/bin/env bash
# Sets up, builds and starts the saver; "./run.sh /c" opens the settings dialog first.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/build.sh --target tavscr
exec build/tavscr "$@"
