#!/usr/bin/env python3
"""Writes the season fixture folders from the cases below.

Each folder holds the season file of a case as the driver saves it now
(stagione-3.sferandi: the request, the identities and the calendar) and as
an earlier release saved it (stagione.sferandi, version 1 or 2: kept as it
is, written only where it is missing), what a run shows of it besides the
season (vista.json: the one team shown, the summary), and the calendar in
every format under a fixed stamp. Both files give the same calendar. Run it
with the driver to take the expected files from:

    tests/seasons/regenerate.py path/to/sferandi-calendario

A second driver, when given, writes the expected calendars instead of the
first (which still writes the season files): an earlier build, to hold a
change of the program to what it wrote before. Review the differences
before committing them: the expected files are the tests' record of what
the program writes.
"""
import json
import os
import re
import subprocess
import sys

STAMP = "15/12/2026 17:05:09"
# The moment the stamp stands for, in the iCalendar files' DTSTAMP.
DTSTAMP = "20261215T170509Z"

TEAMS8 = ["Atalanta", "Bologna", "Cagliari", "Genoa", "Inter", "Juventus", "Lazio", "Milan"]

CASES = {
    "classico-3": ["Atalanta", "Bologna", "Cagliari"],
    "classico-8-riepilogo": ["--riepilogo"] + TEAMS8,
    "classico-10-errore": ["--inizio", "2027-01-10"] + [f"Squadra {i}" for i in range(1, 11)],
    "berger-2": ["--metodo", "berger", "Città di Castello", "Pro \"Patria\", 1919"],
    "berger-7-andata-ritorno": ["--metodo", "berger", "--andata-ritorno"] + TEAMS8[:7],
    "berger-8-fide": ["--metodo", "berger", "--andata-ritorno=fide", "--riepilogo"] + TEAMS8,
    "date-ora-legale": ["--metodo", "berger", "--inizio", "2027-10-17", "--ora", "15:00",
                        "--fuso", "Europe/Rome", "--durata", "105"] + TEAMS8[:6],
    # Summer time ends on Sunday 31 October 2027: Saturday clubs play on
    # either side of it, a Sunday club on the day itself.
    "campi-orari-ora-legale": ["--metodo", "berger", "--inizio", "2027-10-24", "--ora", "15:00",
                               "--fuso", "Europe/Rome", "--durata", "105",
                               "--campo", "Atalanta=Stadio di Bergamo, viale Giulio Cesare 18",
                               "--campo", "Bologna=Stadio \"Dall'Ara\"",
                               "--campo", "#4==Campo 2",
                               "--orario-casa", "Atalanta=sabato,15:30",
                               "--orario-casa", "Cagliari=lunedì,20:45",
                               "--orario-casa", "Genoa=-1,18:00",
                               "--orario-casa", "Inter=domenica,12:30"] + TEAMS8[:6],
    "date-saltate": ["--metodo", "berger", "--andata-ritorno", "--inizio", "2027-12-05",
                     "--cadenza", "14", "--salta", "2027-12-19,2028-01-02"] + TEAMS8[:5],
    "vincoli": ["--metodo", "berger", "--andata-ritorno", "--inizio", "2027-09-05",
                "--stesso-campo", "Inter,Milan", "--numero", "Atalanta=1",
                "--in-trasferta", "Lazio:2027-09-12", "--in-casa", "Genoa:4"] + TEAMS8,
    "sorteggio": ["--metodo", "berger", "--sorteggio=20261215", "--inizio", "2027-01-10",
                  "--ora", "20:45", "--fuso", "Europe/Rome"] + TEAMS8[:6],
    "una-squadra": ["--metodo", "berger", "--andata-ritorno", "--inizio", "2027-01-10",
                    "--squadra", "Cagliari", "--riepilogo"] + TEAMS8[:5],
    "nome-campionato": ["--nome", "Allievi provinciali 2027/28", "--metodo", "berger",
                        "--inizio", "2027-09-05", "--ora", "15:30", "--fuso", "Europe/Rome",
                        "--squadra", "Genoa"] + TEAMS8[:5],
    "venti-squadre": ["--metodo", "berger", "--andata-ritorno=fide", "--inizio", "2027-08-29",
                      "--salta", "2027-12-26"] + [f"Club {i:02d}" for i in range(1, 21)],
}

FORMATS = {"testo": "calendario.txt", "csv": "calendario.csv", "json": "calendario.json",
           "html": "calendario.html", "ics": "calendario.ics"}


def run(driver, arguments):
    result = subprocess.run([driver] + arguments, capture_output=True,
                            env=dict(os.environ, TZ="Europe/Rome", LC_ALL="C.UTF-8"))
    if result.returncode not in (0, 3):
        sys.exit(f"{arguments}: {result.stderr.decode()}")
    return result.stdout


def main():
    driver = os.path.abspath(sys.argv[1])
    reference = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else driver
    here = os.path.dirname(os.path.abspath(__file__))
    for name, arguments in CASES.items():
        folder = os.path.join(here, name)
        os.makedirs(folder, exist_ok=True)
        view = {}
        season_arguments = []
        i = 0
        while i < len(arguments):
            if arguments[i] == "--squadra":
                view["squadra"] = arguments[i + 1]
                i += 2
                continue
            if arguments[i] == "--riepilogo":
                view["riepilogo"] = True
            else:
                season_arguments.append(arguments[i])
            i += 1
        run(driver, ["--salva-stagione", os.path.join(folder, "stagione-3.sferandi")]
            + season_arguments)
        for backup in ("stagione-3.sferandi~",):
            if os.path.exists(os.path.join(folder, backup)):
                os.remove(os.path.join(folder, backup))
        if view:
            with open(os.path.join(folder, "vista.json"), "w", encoding="utf-8") as out:
                json.dump(view, out, ensure_ascii=False, indent=4)
                out.write("\n")
        for form, file_name in FORMATS.items():
            if form == "ics" and "--inizio" not in arguments:
                continue
            text = run(reference, ["--stamp", STAMP, "--formato", form] + arguments)
            text = re.sub(rb"DTSTAMP:[0-9TZ]+", b"DTSTAMP:" + DTSTAMP.encode(), text)
            with open(os.path.join(folder, file_name), "wb") as out:
                out.write(text)


if __name__ == "__main__":
    main()
