# Shared by the checks that need a real desktop: an X display with a window
# manager, and the outer frame of a window as the window manager draws it.
# Sourced, not run.

# Skips the check (exit 77) unless every named tool is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the calling script again on a virtual 1024 x 768 display, with
# openbox as its window manager (started by start_window_manager).
run_on_virtual_display() {
    if [ -z "${SFERANDI_ON_XVFB:-}" ]; then
        exec env SFERANDI_ON_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
    unset QT_QPA_PLATFORM
}

# Starts openbox and waits, up to twenty seconds, until it manages the
# screen; it ends with the calling script. When it does not, what openbox
# and the display said is shown.
start_window_manager() {
    local said
    said=$(mktemp)
    openbox --sm-disable >"$said" 2>&1 &
    window_manager=$!
    trap 'kill "$window_manager" 2>/dev/null' EXIT
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            rm -f "$said"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: openbox did not start on display $DISPLAY"
    cat "$said"
    xprop -root _NET_SUPPORTING_WM_CHECK || true
    rm -f "$said"
    exit 1
}

# The visible window whose title is exactly $1, waiting up to thirty seconds
# (a sanitized program starts slowly on a busy machine).
window_titled() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}

# A visible window titled exactly $1 other than window $2, waiting up to $3
# seconds; prints nothing when none appears. Polls: "search --sync" would
# return at once on window $2, which has the same title.
other_window_titled() {
    local title=$1 except=$2 found
    for _ in $(seq $(($3 * 10))); do
        found=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$except" | head -1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
}

# "left top width height" of the frame that the window manager draws around
# window $1: its ancestor that is a child of the root window.
outer_frame() {
    local window=$1 parent root
    while :; do
        read -r parent root < <(xwininfo -children -id "$window" |
            awk '/Root window id:/ {r = $4} /Parent window id:/ {p = $4} END {print p, r}')
        [ "$parent" = "$root" ] && break
        window=$parent
    done
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Waits, at most about $2 seconds (five unless given), for process $1 to end.
wait_for_exit() {
    local pid=$1
    for _ in $(seq $((${2:-5} * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
