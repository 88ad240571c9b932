#!/usr/bin/python3
"""Replays the driver's iCalendar file, before and after each change of a
published calendar, into one store keyed by UID, as a subscribed calendar
program keeps it, reading it with Python's icalendar (a reader independent
of the library that wrote it): no event is ever duplicated, a changed event
comes back under its UID with a higher SEQUENCE and its new state, and every
other event is the same, byte for byte.

Usage: ics_change_replay.py PATH-TO-sferandi-calendario
"""

import datetime
import os
import subprocess
import sys
import tempfile
from zoneinfo import ZoneInfo

import icalendar

TEAMS = ["Atalanta", "Bologna", "Cagliari", "Empoli", "Fiorentina", "Genoa",
         "Inter", "Juventus", "Lazio", "Milan", "Napoli", "Parma"]
ROME = ZoneInfo("Europe/Rome")
# Each step adds one change to those before it.
STEPS = [
    [],
    ["--rinvia", "3:Atalanta", "--motivo", "campo innevato"],
    ["--sposta", "3:Atalanta=2027-02-03,20:30"],
    ["--inverti", "5:Bologna"],
    ["--rinvia-giornata", "7"],
]


def events_of(driver, arguments, stamp):
    run = subprocess.run(
        [driver, *arguments, "--stamp", stamp, "--formato", "ics"],
        capture_output=True, check=True)
    calendar = icalendar.Calendar.from_ical(run.stdout)
    return calendar, {str(e["UID"]): e for e in calendar.walk("VEVENT")}


def main():
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    store = {}
    with tempfile.TemporaryDirectory() as folder:
        season = os.path.join(folder, "stagione.sferandi")
        previous = None
        for number, step in enumerate(STEPS):
            # Published on the first day, then one change a day, each saved
            # in the season file and read back from it the next day.
            stamp = f"2026-09-{number + 1:02d}T10:00:00"
            if number == 0:
                arguments = ["--metodo", "berger", "--andata-ritorno", "--inizio", "2027-01-10",
                             "--ora", "15:00", "--fuso", "Europe/Rome", "--pubblica", *TEAMS]
            else:
                arguments = ["--stagione", season, *step]
            calendar, events = events_of(sys.argv[1], arguments + ["--salva-stagione", season],
                                         stamp)
            check("REFRESH-INTERVAL" in calendar, f"step {number}: the file asks to be read again")
            check(str(calendar.get("X-PUBLISHED-TTL")) == "PT12H",
                  f"step {number}: X-PUBLISHED-TTL")
            check(len(events) == 132, f"step {number}: 132 events, not {len(events)}")
            for uid, event in events.items():
                kept = store.get(uid)
                # A calendar program takes an event again only with a
                # higher sequence, or the same one (a re-read).
                if kept is None or int(event["SEQUENCE"]) >= int(kept["SEQUENCE"]):
                    store[uid] = event
            check(len(store) == 132, f"step {number}: {len(store)} events in the store")
            if previous is not None:
                changed = [uid for uid in events
                           if events[uid].to_ical() != previous[uid].to_ical()]
                for uid in changed:
                    check(int(events[uid]["SEQUENCE"]) > int(previous[uid]["SEQUENCE"]),
                          f"step {number}: {events[uid]['SUMMARY']} has a higher sequence")
                expected = {1: 1, 2: 1, 3: 1, 4: 6}[number]
                check(len(changed) == expected,
                      f"step {number}: {expected} events changed, not {len(changed)}")
                # What a reader sees of the step: each event it takes again.
                print(f"step {number} ({' '.join(step)}): {len(events)} events in the file, "
                      f"{len(store)} in the store, {len(changed)} taken again")
                for uid in changed:
                    event = events[uid]
                    start = event["DTSTART"].dt.astimezone(ROME).strftime("%Y-%m-%d %H:%M")
                    print(f"  {uid[:8]}… SEQUENCE {previous[uid]['SEQUENCE']}→{event['SEQUENCE']}"
                          f" {start} {event.get('STATUS', '')} {event['SUMMARY']}")
            else:
                print(f"step 0 (published): {len(events)} events in the file and the store")
            previous = events

    by_summary = {str(e["SUMMARY"]): e for e in store.values()}
    recovered = [e for s, e in by_summary.items() if "Atalanta" in s and
                 e["DTSTART"].dt.astimezone(ROME).date() == datetime.date(2027, 2, 3)]
    check(len(recovered) == 1, "the recovered match is on Wednesday 3 February")
    if recovered:
        event = recovered[0]
        check(event["DTSTART"].dt.astimezone(ROME).time() == datetime.time(20, 30),
              "at 20:30 in Rome")
        check(int(event["SEQUENCE"]) == 2, "postponed, then recovered: sequence 2")
        check("STATUS" not in event, "a recovered match is not cancelled")
        check(event["DTSTAMP"].dt == datetime.datetime(2026, 9, 3, 10, 0, tzinfo=datetime.timezone.utc),
              "stamped when it was recovered, on the third day")
    postponed = [e for e in store.values() if str(e.get("STATUS", "")) == "CANCELLED"]
    check(len(postponed) == 6, f"matchday 7's six matches cancelled, not {len(postponed)}")
    check(all(str(e["SUMMARY"]).startswith("RINVIATA: ") for e in postponed),
          "a postponed match's summary says so")

    unchanged = [e for e in store.values() if int(e["SEQUENCE"]) == 0]
    check(all(e["DTSTAMP"].dt.date() == datetime.date(2026, 9, 1) for e in unchanged),
          "a match never changed keeps the publication's stamp")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(STEPS)} files replayed into {len(store)} events keyed by UID: "
          f"{len(store) - len(unchanged)} revised, {len(unchanged)} as published")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
