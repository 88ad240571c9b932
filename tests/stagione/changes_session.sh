#!/usr/bin/env bash
# The calendar changed after the draw in the season window, as a user does
# it, on a real X display with a window manager: a 12-team season drawn by
# the driver is opened, published, one match postponed (Calendario), then
# recovered on a Wednesday evening (Da recuperare), another one's home and
# away swapped (Tabella), a whole matchday postponed (Squadra); saved,
# closed, opened again, and the notice of changes (PDF and text) and the
# iCalendar file exported. Each must equal, byte for byte, what the driver
# writes from the saved season file with the same stamp. The window records
# each change at the clock's moment, not at the stamp: both read it from
# the file.
#   changes_session.sh <sferandi-stagione> <sferandi-calendario> <work folder>
# With SESSION_SHOTS set to a folder, the Variazioni tab after the changes
# and the notice's first page are left there as pictures.
set -euo pipefail
[ -n "${SESSION_TRACE:-}" ] && set -x
source "$(dirname "$0")/driven_window.sh"
begin_session "$@"

# Waits for the change dialog titled $1 to close, then gives the window a
# moment to plan the season again: the preview's tables start again at
# their first cell, and keys sent before would move a cursor about to go.
change_done() {
    for _ in $(seq 200); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && break
        sleep 0.1
    done
    sleep 1
}

# The cell at row $1, column $2 of the preview table that has the focus,
# counted from 0, and its match's menu opened with the menu key.
menu_at() {
    keys ctrl+Home
    for _ in $(seq "$1"); do keys Down; done
    for _ in $(seq "$2"); do keys Right; done
    keys Menu
}

# The summer's draw, not yet published: twelve clubs on Sundays from
# 10 January 2027 at 15:00. Matchday 2 has Arezzo - Rovigo as its fourth
# match, matchday 3 Mantova - Arezzo, matchday 4 is on 31 January.
printf '%s\n' Arezzo Bergamo Como Cremona Ferrara Lecco Mantova Novara Pavia Rovigo Trento Varese |
    "$driver" --metodo berger --inizio 2027-01-10 --ora 15:00 --fuso Europe/Rome \
        --sorteggio=20270104 --nome "Campionato provinciale 2027" \
        --salva-stagione "$work/estate.sferandi" >/dev/null 2>&1

start_window "$work/estate.sferandi"
# 1. Back from the team name, over the pages' tabs, to the preview's
#    Calendario; File > Pubblica calendario.
keys shift+Tab shift+Tab
keys alt+f
keys b
sleep 1
# 2. Arezzo - Rovigo (matchday 2, the tenth row) postponed, with a reason.
menu_at 9 2
keys r
in_dialog "Rinvia"
keys alt+m
typed "campo innevato"
keys Return
change_done "Rinvia"
# 3. Its recovery on Wednesday 20 January at 20:30, from the one button of
#    Da recuperare on Variazioni (Ctrl+Shift+Tab from Calendario goes round
#    to the last tab, on its list of changes; Home selects the first,
#    which turns Revoca on; Tab goes on to Revoca, the list to recover, its
#    button). The date's first section is its weekday; Tab goes on to the
#    day.
keys ctrl+shift+Tab
keys Home
keys Tab Tab Tab
keys space
in_dialog "Sposta"
keys Tab Tab
typed "20/01/2027"
keys alt+o
keys Tab
typed "20:30"
keys alt+m
typed "recupero"
keys Return
change_done "Sposta"
# 4. Home and away swapped for Mantova - Arezzo, from Tabella (round again,
#    past Calendario): Mantova's row, matchday 3's column.
keys ctrl+Tab ctrl+Tab
menu_at 6 2
keys i
in_dialog "Inverti campo"
keys Return
change_done "Inverti campo"
# 5. The whole of matchday 4 postponed, from Squadra: Lecco chosen by
#    typing its initial, its fourth matchday.
keys ctrl+Tab ctrl+Tab
typed "L"
keys Tab
menu_at 3 0
keys g
in_dialog "Rinvia giornata 4"
keys alt+m
typed "neve"
keys Return
change_done "Rinvia giornata 4"
keys ctrl+Tab
sleep 0.5
[ -z "${SESSION_SHOTS:-}" ] || import -window root "$SESSION_SHOTS/h30-variazioni.png"
# 6. Saved under a new name (File > Salva con nome: a desktop without a
#    theme gives it no shortcut), closed, opened again.
keys alt+f
keys o
in_file_dialog "Salva stagione" "$work/lega.sferandi"
wait_for_file "$work/lega.sferandi"
close_window
start_window "$work/lega.sferandi"
# 7. The notice, as PDF (the type above its text) and as text, and the
#    iCalendar file.
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra-variazioni.pdf" "Variazioni" Up
wait_for_file "$work/finestra-variazioni.pdf"
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra-variazioni.txt" "Variazioni"
wait_for_file "$work/finestra-variazioni.txt"
keys ctrl+e
in_file_dialog "Esporta calendario" "$work/finestra-calendario.ics"
wait_for_file "$work/finestra-calendario.ics"
close_window

status=0
fail() { echo "FAIL: $1"; status=1; }
stamp=(--stamp "$SFERANDI_STAGIONE_STAMP")
"$driver" --stagione "$work/lega.sferandi" --variazioni --formato pdf "${stamp[@]}" \
    >"$work/driver-variazioni.pdf"
"$driver" --stagione "$work/lega.sferandi" --variazioni "${stamp[@]}" >"$work/driver-variazioni.txt"
"$driver" --stagione "$work/lega.sferandi" --formato ics "${stamp[@]}" >"$work/driver-calendario.ics"
for file in variazioni.pdf variazioni.txt calendario.ics; do
    cmp "$work/finestra-$file" "$work/driver-$file" || fail "the exported $file differs from the driver's"
done

# Equal files could still both be empty of the changes.
notice=$work/finestra-variazioni.txt
grep -q '^Arezzo - Rovigo: Gara rinviata a data da destinarsi (motivo: campo innevato)$' "$notice" ||
    fail "the notice lacks the postponement"
grep -q '^Arezzo - Rovigo: Gara posticipata a mercoledì 20 gennaio 2027, ore 20:30 (motivo: recupero)$' "$notice" ||
    fail "the notice lacks the recovery on Wednesday evening"
grep -q '^Arezzo - Mantova: Inversione di campo$' "$notice" || fail "the notice lacks the venue swap"
grep -A1 '^Giornata 4 (andata)$' "$notice" | grep -q '^Giornata rinviata a data da destinarsi (motivo: neve)$' ||
    fail "the notice lacks the matchday postponed"
[ "$(grep -c '^Giornata 4 (andata): .*, prevista domenica 31 gennaio 2027, ore 15:00$' "$notice")" -eq 6 ] ||
    fail "the notice does not list matchday 4's six matches to recover"
pdftotext -layout "$work/driver-variazioni.pdf" "$work/driver-variazioni-pdf.txt"
grep -q "Inversione di campo" "$work/driver-variazioni-pdf.txt" || fail "the notice's PDF reads empty"
# In the iCalendar file: matchday 4's six matches cancelled, and the
# recovered one back under its UID at 20:30 in Rome, revised twice.
[ "$(grep -c '^STATUS:CANCELLED' "$work/finestra-calendario.ics")" -eq 6 ] || fail "the ics has not six cancelled matches"
awk 'BEGIN {RS = "BEGIN:VEVENT"} /DTSTART:20270120T193000Z/ && /SEQUENCE:2/ && !/STATUS:CANCELLED/ {found = 1}
     END {exit !found}' "$work/finestra-calendario.ics" || fail "the ics lacks the recovered match"
[ "$(grep -o '"tipo": "[a-z_]*"' "$work/lega.sferandi" | tr '\n' ' ')" = \
    '"tipo": "rinvio" "tipo": "spostamento" "tipo": "inversione_di_campo" "tipo": "rinvio_giornata" ' ] ||
    fail "the saved season does not hold the four changes in order"
[ "$status" -eq 0 ] && echo "PASS: the window's notice and calendar file equal the driver's"
if [ -n "${SESSION_SHOTS:-}" ]; then
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/finestra-variazioni.pdf" "$SESSION_SHOTS/h30-notice"
fi
exit "$status"
