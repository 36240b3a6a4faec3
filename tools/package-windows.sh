#!/usr/bin/env bash
# Installs the cross-build's tools when they are missing, builds the Windows saver and makes its
# packages: build-windows/tavscr-VERSION-windows.zip and the installer tavscr-VERSION-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-windows.sh --target windows_package
ls -l build-windows/tavscr-*-windows.zip build-windows/tavscr-*-setup.exe
