#!/usr/bin/env bash
# Starts the real program on a virtual X display with its address space
# capped at 150 MB: it must come up (its window, or the error box, both
# titled "Sferandi") instead of dying on the way.
# Exits 77 (skipped) when the X tools it needs are not installed.
set -euo pipefail

. "$(dirname "$0")/on_desktop.sh"
require_tools xvfb-run xdotool
run_on_virtual_display "$@"
program=$1

(ulimit -v 150000 && exec "$program") &
pid=$!
if ! window_titled Sferandi >/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "FAIL: no window came up (exit code $status)"
    exit 1
fi
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "FAIL: the program ended on its own (exit code $status)"
    exit 1
fi
kill "$pid"
echo "1 passed, 0 failed"
