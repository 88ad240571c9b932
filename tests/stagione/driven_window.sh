# Shared by the sessions that drive the season window as a user drives it,
# on a real X display with a window manager (tests/ui/on_desktop.sh): keys
# and typing, the window started and closed, its dialogs, and the files it
# writes. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../ui/on_desktop.sh"

# Begins a session of the season window $1, checked against the driver $2,
# in the work folder $3 (emptied): on a virtual display with its window
# manager, with a home of its own, the exports' stamp fixed and Rome's time.
begin_session() {
    window_program=$1
    driver=$2
    work=$3
    require_tools xvfb-run openbox xdotool xprop pdftotext
    run_on_virtual_display "$@"
    start_window_manager
    rm -rf "$work"
    mkdir -p "$work/home"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    export SFERANDI_STAGIONE_STAMP="16/12/2026 10:00:00"
    export TZ=Europe/Rome
}

# Keys go to the focused widget; the short pause lets the window take each
# one (a new focus, a page shown) before the next.
keys() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
typed() { xdotool type --delay 10 "$1"; sleep 0.1; }

# Says what failed and ends the session, leaving a picture of the screen
# in the work folder when ImageMagick's import is there.
session_failed() {
    echo "FAIL: $1"
    if command -v import >/dev/null; then
        import -window root "$work/failed.png" && echo "(the screen: $work/failed.png)"
    fi
    exit 1
}

# Starts the season window with the arguments given, waits up to thirty
# seconds for it, and activates it.
start_window() {
    "$window_program" "$@" >>"$work/window.log" 2>&1 &
    window_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --classname sferandi-stagione | head -1 || true)
    [ -n "$window" ] || session_failed "the season window did not appear"
    xdotool windowactivate --sync "$window"
}

# Quits with Ctrl+Q and waits for the window to end.
close_window() {
    keys ctrl+q
    wait_for_exit "$window_pid" 20 || session_failed "the season window did not close"
}

wait_for_file() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    session_failed "$1 was not written"
}

# Waits for the dialog titled $1 and activates it.
in_dialog() {
    local dialog
    dialog=$(window_titled "$1" || true)
    [ -n "$dialog" ] || session_failed "the dialog \"$1\" did not appear"
    xdotool windowactivate --sync "$dialog"
}

# Waits for the file dialog titled $1: its name field has the focus, where
# the path $2 is typed over the proposed name. With $3, the file type is
# chosen first: typed on the list of types (Tab from the name field), which
# turns to the first type named so, then the keys after it ("Up" for the
# type above).
in_file_dialog() {
    local title=$1 path=$2
    in_dialog "$title"
    if [ $# -gt 2 ]; then
        keys Tab
        typed "$3"
        shift 3
        [ $# -eq 0 ] || keys "$@"
        keys shift+Tab
    fi
    keys ctrl+a
    typed "$path"
    keys Return
}
