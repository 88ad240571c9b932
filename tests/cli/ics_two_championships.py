#!/usr/bin/python3
"""Imports the calendar files of two championships of the same clubs into
one calendar store, as a calendar program does: a dict of events keyed by
UID, where an event whose UID is already there replaces it. Every event of
both championships must be found there afterwards; importing one of them
again, drawn anew, must replace its events rather than add copies.

Usage: ics_two_championships.py PATH-TO-sferandi-calendario
"""

import subprocess
import sys

import icalendar

CLUBS = ["Atalanta", "Bologna", "Cagliari", "Empoli", "Fiorentina", "Genoa", "Inter"]
SEASON = ["--metodo", "berger", "--andata-ritorno", "--inizio", "2027-09-05", "--ora", "15:30",
          "--fuso", "Europe/Rome", "--formato", "ics"]


def events(driver, *options):
    run = subprocess.run([driver, *SEASON, *options, *CLUBS], capture_output=True, check=True)
    calendar = icalendar.Calendar.from_ical(run.stdout)
    return str(calendar.get("X-WR-CALNAME", "")), list(calendar.walk("VEVENT"))


def key(event):
    return (str(event["SUMMARY"]), str(event["DESCRIPTION"]), event["DTSTART"].dt)


def main():
    driver = sys.argv[1]
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    championships = {
        "Allievi provinciali 2027/28": ["--sorteggio=1"],
        "Giovanissimi provinciali 2027/28": ["--sorteggio=1"],
    }
    store = {}
    imported = {}
    for name, options in championships.items():
        calendar_name, found = events(driver, "--nome", name, *options)
        check(calendar_name == name, f"the calendar is named {name!r}, not {calendar_name!r}")
        check(len(found) == 42, f"{name}: 42 matches, not {len(found)}")
        unnamed = [str(e["DESCRIPTION"]) for e in found
                   if not str(e["DESCRIPTION"]).startswith(name + " - Giornata ")]
        check(not unnamed, f"{name}: {len(unnamed)} descriptions without the name, such as "
                           f"{unnamed[:1]}")
        for event in found:
            store[str(event["UID"])] = event
        imported[name] = found

    # Next season's championship of the same name joins the store as well.
    _, next_season = events(driver, "--nome", "Allievi provinciali 2027/28", "--sorteggio=1",
                            "--inizio", "2028-09-03")
    for event in next_season:
        store[str(event["UID"])] = event
    imported["next season"] = next_season

    in_store = {key(event) for event in store.values()}
    for name, found in imported.items():
        missing = [key(event) for event in found if key(event) not in in_store]
        check(not missing, f"{name}: {len(missing)} of {len(found)} events lost, such as "
                           f"{missing[:1]}")
    check(len(store) == 3 * 42, f"{3 * 42} events in the store, not {len(store)}")

    # The first championship drawn again: its events are replaced, not doubled.
    _, redrawn = events(driver, "--nome", "Allievi provinciali 2027/28", "--sorteggio=2")
    for event in redrawn:
        store[str(event["UID"])] = event
    check(len(store) == 3 * 42, f"after the new draw {3 * 42} events, not {len(store)}")
    now_in_store = {key(event) for event in store.values()}
    drawn_now = {key(event) for event in redrawn}
    stale = [key(event) for event in imported["Allievi provinciali 2027/28"]
             if key(event) in now_in_store and key(event) not in drawn_now]
    check(not stale, f"{len(stale)} events of the old draw left, such as {stale[:1]}")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(store)} events in the store, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
