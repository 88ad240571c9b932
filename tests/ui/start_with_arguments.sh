#!/usr/bin/env bash
# Starts the real program on a virtual X display twice, without arguments and
# with arguments Qt would act on (-reverse -style windows) plus one it would
# keep (junk), and checks that:
#   - both main windows look the same, pixel for pixel;
#   - Enter at the exit question (File > Esci) keeps the program running;
#   - answering "Sì" ends it with exit code 0.
# Exits 77 (skipped) when the X tools it needs are not installed.
set -euo pipefail

. "$(dirname "$0")/on_desktop.sh"
require_tools xvfb-run xdotool import compare
run_on_virtual_display "$@"
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Opens File > Esci on the main window, which asks whether to quit.
ask_to_quit() {
    xdotool windowfocus --sync "$1"
    xdotool key alt+f
    sleep 0.3
    xdotool key e
    sleep 0.5
}

run() {
    local name=$1
    shift
    "$program" "$@" &
    local pid=$!
    local window
    # Only a shown window: Qt's hidden leader window bears the title too.
    window=$(window_titled Sferandi)
    xdotool mousemove 0 0
    xdotool windowfocus --sync "$window"
    sleep 1
    import -window "$window" "$work/$name.png"

    ask_to_quit "$window"
    xdotool key Return
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $name: Enter at the exit question ended the program"
        exit 1
    fi

    ask_to_quit "$window"
    xdotool key alt+s
    if ! wait_for_exit "$pid"; then
        kill "$pid"
        echo "FAIL: $name: answering Sì did not end the program"
        exit 1
    fi
    local status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $name: exit code $status"
        exit 1
    fi
}

run plain
run with-arguments -reverse -style windows junk

if ! differing=$(compare -metric AE "$work/plain.png" "$work/with-arguments.png" null: 2>&1); then
    echo "FAIL: the window differs when started with arguments ($differing pixels)"
    exit 1
fi
echo "1 passed, 0 failed"
