#!/usr/bin/env bash
# Start-up of vix against a minimal Qt 6 main window, each started 40 times
# in turns under a private Xvfb; prints the medians and their ratio.
# Usage: bench/startup/run.sh BUILD_DIR
# Build BUILD_DIR with -DCMAKE_BUILD_TYPE=Release for figures worth quoting.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
# Xvfb picks a free display and writes its number once it accepts clients.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null; }
trap 'kill $XVFB_PID' EXIT
read -r number <&"${XVFB[0]}"
DISPLAY=:$number "$build/vix_startup_bench"
