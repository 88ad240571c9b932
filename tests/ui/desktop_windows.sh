#!/usr/bin/env bash
# The real program on a virtual X display with a window manager (openbox),
# where only a real desktop shows how windows are framed and handled:
#   - the main window, the input dialog and the About window are centred on
#     the screen by their outer frame from the first showing;
#   - the About window, moved sideways and closed, comes back at the same
#     horizontal position, its top at (screen height - outer height) / 2;
#   - Enter on the focused "&Aggiungi" presses it;
#   - the About window is transient for the main window;
#   - a main window destroyed by another program ends the program with exit
#     code 0, without the exit question;
#   - the main window and the About window give the desktop the program's
#     icon, every size exactly as the build wrote its pixels.
#
#   desktop_windows.sh PROGRAM ICON_PIXELS_DIR
# Exits 77 (skipped) when the X tools it needs are not installed.
set -euo pipefail

. "$(dirname "$0")/on_desktop.sh"
require_tools xvfb-run xdotool xwininfo xprop openbox python3
run_on_virtual_display "$@"
program=$1
icon_pixels=$2
here=$(cd "$(dirname "$0")" && pwd)
start_window_manager

readonly screen_width=1024 screen_height=768
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Checks that window $2 (named $1 in messages) is centred by its outer frame,
# within the half pixel that an odd difference leaves.
check_centred() {
    local name=$1 left top width height
    read -r left top width height < <(outer_frame "$2")
    local dx=$((2 * left + width - screen_width)) dy=$((2 * top + height - screen_height))
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        fail "$name: outer frame at $left,$top ${width}x$height is not centred on the screen"
    fi
}

# Checks the icon that window $2 (named $1 in messages) gives the desktop.
check_icon() {
    local problem
    if ! problem=$(xprop -len 1000000 -id "$2" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
        python3 "$here/window_icon_matches.py" "$icon_pixels" 2>&1); then
        fail "$1: $problem"
    fi
}

"$program" &
pid=$!
main=$(window_titled Sferandi)
check_centred "main window" "$main"
check_icon "main window" "$main"

# At start-up "&Aggiungi", first in the tab order, has the focus once the
# window is active.
# On a busy machine the first key can reach the window before the program
# has taken the focus in: a key press that opens nothing within ten seconds
# is tried again, and only three presses that all open nothing are a failure.
dialog=
for _ in 1 2 3; do
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    sleep 1
    xdotool key Return
    dialog=$(other_window_titled Sferandi "$main" 10)
    [ -n "$dialog" ] && break
done
if [ -z "$dialog" ]; then
    fail "Enter on the focused Aggiungi did not open the input dialog"
else
    check_centred "input dialog" "$dialog"
    xdotool key Escape
fi

# The About window at five showings, moved sideways before some closings.
show_about() {
    xdotool windowfocus --sync "$main"
    xdotool key alt+h
    sleep 0.3
    xdotool key i
    about=$(window_titled "Informazioni su Sferandi")
    sleep 0.3
}
show_about
check_centred "About window, first showing" "$about"
check_icon "About window" "$about"
transient=$(xprop -id "$about" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
if [ -z "$transient" ] || [ "$((transient))" -ne "$((main))" ]; then
    fail "the About window is transient for '${transient:-nothing}', not for the main window $main"
fi
for move_to in 40 "" 600 "" ""; do
    if [ -n "$move_to" ]; then
        xdotool windowmove "$about" "$move_to" 100
        sleep 0.3
    fi
    read -r left _ _ _ < <(outer_frame "$about")
    xdotool key Escape
    sleep 0.3
    show_about
    read -r again top _ height < <(outer_frame "$about")
    if [ "$again" -ne "$left" ] || [ "$top" -ne $(((screen_height - height) / 2)) ]; then
        fail "About window closed at left $left came back at $again,$top (${height} high)"
    fi
done
xdotool key Escape
sleep 0.3

# Destroyed from outside: no question, the program ends as a close would.
xdotool windowclose "$main"
if ! wait_for_exit "$pid"; then
    kill "$pid"
    fail "the program kept running after its main window was destroyed"
else
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status after its window was destroyed"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "desktop windows: every check passed"
