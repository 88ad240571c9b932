#!/usr/bin/env bash
# The season window driven as a user drives it, on a real X display with a
# window manager: type 12 teams, set a start date and a skipped date, add a
# shared ground and a day away, draw with a typed seed, give the first club
# a ground and its own kick-off, save, close, open
# again, export PDF and iCalendar. The exported files must equal, byte for
# byte, what the driver writes from the saved season file with the same
# stamp.
#   season_session.sh <sferandi-stagione> <sferandi-calendario> <work folder>
set -euo pipefail
[ -n "${SESSION_TRACE:-}" ] && set -x
window_program=$1
driver=$2
work=$3

source "$(dirname "$0")/../ui/on_desktop.sh"
require_tools xvfb-run openbox xdotool xprop pdftotext
run_on_virtual_display "$@"
start_window_manager

rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export SFERANDI_STAGIONE_STAMP="16/12/2026 10:00:00"
export TZ=Europe/Rome

# Keys go to the focused widget; the short pause lets the window take each
# one (a new focus, a page shown) before the next.
keys() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
typed() { xdotool type --delay 10 "$1"; sleep 0.1; }

# Waits up to 20 seconds for the season window, and activates it.
start_window() {
    "$window_program" "$@" >"$work/window.log" 2>&1 &
    window_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --classname sferandi-stagione | head -1 || true)
    [ -n "$window" ] || { echo "FAIL: the season window did not appear"; exit 1; }
    xdotool windowactivate --sync "$window"
}

wait_for_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "FAIL: $1 was not written"
    exit 1
}

wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "FAIL: the season window did not close"
    exit 1
}

# Waits for the file dialog titled $1 and activates it: its name field has
# the focus, where the path $2 is typed over the proposed name.
in_file_dialog() {
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1 || true)
    [ -n "$dialog" ] || { echo "FAIL: the dialog \"$1\" did not appear"; exit 1; }
    xdotool windowactivate --sync "$dialog"
    keys ctrl+a
    typed "$2"
    keys Return
}

start_window
# 1. Twelve teams, typed in the name field (it has the focus).
for n in $(seq -w 1 12); do
    typed "Squadra $n"
    keys Return
done
# 2. A start date and one skipped date, on the "Stagione" tab.
keys alt+t
keys alt+n
# A date field reached by its label's key has its day selected; the date
# is typed as people write it.
keys alt+i
typed "10/01/2027"
keys alt+l
typed "24/01/2027"
keys Tab
keys space
# 3. A shared ground (the first two teams) and a day away (the first team,
#    first matchday). A new row opens on its club (the first is offered),
#    Tab goes on to its value, and Enter there adds it.
keys alt+v
keys alt+a
keys Tab
keys Return
keys alt+i
keys Down
keys alt+a
keys Tab
typed "1"
keys Return
# 4. The draw, with a typed seed.
keys alt+t
keys alt+e
typed "20261216"
# 5. The first club's ground and home kick-off, on the "Campi" tab: the
#    table takes the focus on the first club's ground, the kick-off is two
#    cells on.
keys alt+p
typed "Campo sportivo comunale, via Roma 1"
keys Return
keys Right Right
typed "20:45"
keys Return
# 6. Save, close, open again.
keys ctrl+s
in_file_dialog "Salva stagione" "$work/lega.sferandi"
wait_for_file "$work/lega.sferandi"
keys ctrl+q
wait_for_exit "$window_pid"
start_window "$work/lega.sferandi"
# 7. Export the PDF, the iCalendar file and the spreadsheet.
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra.pdf"
wait_for_file "$work/finestra.pdf"
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra.ics"
wait_for_file "$work/finestra.ics"
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra.xlsx"
wait_for_file "$work/finestra.xlsx"
keys ctrl+q
wait_for_exit "$window_pid"

status=0
grep -q '"seme": "20261216"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the typed seed"; status=1; }
grep -q '"stesso-campo"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the shared ground"; status=1; }
grep -q '"in-trasferta"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the day away"; status=1; }
grep -q '"inizio": "2027-01-10"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the start date"; status=1; }
grep -q '"2027-01-24"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the skipped date"; status=1; }
grep -q '"campo": "Campo sportivo comunale, via Roma 1"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the typed ground"; status=1; }
grep -q '"ora": "20:45"' "$work/lega.sferandi" || { echo "FAIL: the saved season lacks the club's kick-off"; status=1; }
[ "$(grep -c '"Squadra ' "$work/lega.sferandi")" -eq 12 ] || { echo "FAIL: the saved season has not 12 teams"; status=1; }
for format in pdf ics xlsx; do
    "$driver" --stagione "$work/lega.sferandi" --formato "$format" --stamp "$SFERANDI_STAGIONE_STAMP" \
        >"$work/driver.$format"
done
for format in pdf ics xlsx; do
    if ! cmp "$work/finestra.$format" "$work/driver.$format"; then
        echo "FAIL: the exported $format file differs from the driver's"
        status=1
    fi
done
# Equal files could still both be empty of the calendar.
pdftotext -layout "$work/driver.pdf" "$work/driver.txt"
grep -q "Squadra 12" "$work/driver.txt" || { echo "FAIL: the driver's PDF reads empty"; status=1; }
[ "$status" -eq 0 ] && echo "PASS: the window's exports equal the driver's"
exit "$status"
