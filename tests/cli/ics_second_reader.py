#!/usr/bin/python3
"""Reads the driver's iCalendar file with Python's icalendar, a reader
independent of the library that wrote it: a two-leg Berger calendar of ten
teams, Sundays at 15:00 in Rome, one Sunday skipped.

Usage: ics_second_reader.py PATH-TO-sferandi-calendario
"""

import datetime
import itertools
import subprocess
import sys
from zoneinfo import ZoneInfo

import icalendar

TEAMS = ["Atalanta", "Bologna", "Cagliari", "Empoli", "Fiorentina",
         "Genoa", "Inter", "Juventus", "Lazio", "Milan"]
SKIPPED = datetime.date(2027, 3, 28)
ROME = ZoneInfo("Europe/Rome")


def expected_sundays(count):
    day = datetime.date(2027, 1, 10)
    sundays = []
    while len(sundays) < count:
        if day != SKIPPED:
            sundays.append(day)
        day += datetime.timedelta(days=7)
    return sundays


def main():
    run = subprocess.run(
        [sys.argv[1], "--metodo", "berger", "--andata-ritorno", "--inizio", "2027-01-10",
         "--salta", "2027-03-28", "--ora", "15:00", "--fuso", "Europe/Rome",
         "--formato", "ics", *TEAMS],
        capture_output=True, check=True)
    calendar = icalendar.Calendar.from_ical(run.stdout)
    events = list(calendar.walk("VEVENT"))
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    check(len(events) == 90, f"90 events, not {len(events)}")
    check(len({str(e["UID"]) for e in events}) == len(events), "every UID differs")

    pairs = [tuple(str(e["SUMMARY"]).split(" - ")) for e in events]
    check(sorted(pairs) == sorted(itertools.permutations(TEAMS, 2)),
          "every ordered pair of teams exactly once")

    starts = {}
    for event in events:
        start = event["DTSTART"].dt
        end = event["DTEND"].dt
        check(start.utcoffset() == datetime.timedelta(0), f"{start} is in UTC")
        local = start.astimezone(ROME)
        check(local.time() == datetime.time(15, 0), f"{local} kicks off at 15:00 in Rome")
        check(end - start == datetime.timedelta(minutes=120), f"{start} lasts two hours")
        matchday = int(str(event["DESCRIPTION"]).split()[1])
        starts.setdefault(matchday, set()).add(local.date())

    sundays = expected_sundays(18)
    check(sorted(starts) == list(range(1, 19)), "matchdays 1 to 18")
    for matchday, dates in sorted(starts.items()):
        check(dates == {sundays[matchday - 1]},
              f"matchday {matchday} on {sundays[matchday - 1]}, not {sorted(dates)}")
        check(all(date.weekday() == 6 for date in dates), f"matchday {matchday} on a Sunday")
    check(SKIPPED not in {d for dates in starts.values() for d in dates}, "nothing on 2027-03-28")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(events)} events on {len(starts)} Sundays, "
          f"{sundays[0]} to {sundays[-1]}, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
