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
source "$(dirname "$0")/driven_window.sh"
begin_session "$@"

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
close_window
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
close_window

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
