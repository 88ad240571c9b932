#!/usr/bin/python3
"""Reads the driver's spreadsheet with openpyxl, a reader independent of the
library that wrote it, and holds each sheet to the driver's other formats
of the same run: the "Calendario" sheet to the CSV, the "Tabella" sheet to
the matches it lists, the "Riepilogo" sheet to the JSON's summary. Dates and
times must be real date and time cells, headers frozen, columns fitted, and
names that look like formulas plain text cells.

Usage: xlsx_second_reader.py PATH-TO-sferandi-calendario
"""

import csv
import json
import datetime
import io
import re
import subprocess
import sys
import zipfile

import openpyxl

# Names a spreadsheet would take for formulas, typed into a cell.
TEAMS = ["Atalanta", "=SOMMA(1;2)", "+39 Calcio", "-Meno", "@Chiocciola",
         "Città", "Bologna, \"FC\"", "Lazio"]
SEASON = ["--metodo", "berger", "--andata-ritorno=fide", "--inizio", "2027-01-10",
          "--salta", "2027-03-28", "--ora", "15:30", "--fuso", "Europe/Rome"]
STAMP = ["--stamp", "2027-01-02T09:30:00"]
FORMULA_STARTS = "=+-@"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(program, *arguments, status=0):
    done = subprocess.run([program, *arguments], capture_output=True)
    check(done.returncode == status,
          f"{arguments}: status {done.returncode}, {done.stderr.decode()}")
    return done.stdout


def csv_rows(data):
    text = data.decode("utf-8")
    check(text.startswith("\ufeff"), "the CSV opens with a byte-order mark")
    rows = list(csv.reader(io.StringIO(text[1:], newline="")))
    # The CSV writes a formula-like name after an apostrophe; the cells do not.
    return [[field[1:] if field[:1] == "'" and field[1:2] in FORMULA_STARTS + "'"
             else field for field in row] for row in rows]


def cell_text(cell):
    """A cell as the CSV writes it, checking its type on the way."""
    value = cell.value
    if value is None:
        return ""
    if isinstance(value, datetime.datetime):
        check(cell.is_date and "yy" in cell.number_format,
              f"{cell.coordinate} is a date cell with a date format")
        return value.date().isoformat()
    if isinstance(value, datetime.time):
        check(cell.is_date and "mm" in cell.number_format,
              f"{cell.coordinate} is a time cell with a time format")
        return value.strftime("%H:%M")
    if isinstance(value, (int, float)):
        check(float(value).is_integer(), f"{cell.coordinate} holds a whole number")
        return str(int(value))
    check(cell.data_type == "s", f"{cell.coordinate} is a text cell")
    return value


def sheet_rows(sheet):
    return [[cell_text(cell) for cell in row] for row in sheet.iter_rows()]


def trimmed(rows):
    return [row[:len(row) - next((i for i, v in enumerate(reversed(row)) if v != ""),
                                  len(row))] for row in rows]


def check_no_formulas(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        for name in archive.namelist():
            if name.startswith("xl/worksheets/"):
                xml = archive.read(name).decode("utf-8")
                check(re.search(r"<f[ >]", xml) is None, f"{name} holds no formula")


def check_widths(sheet):
    for column in sheet.iter_cols():
        letter = column[0].column_letter
        longest = max((len(cell_text(cell)) for cell in column
                       if isinstance(cell.value, str) and cell.row > 1 and
                       cell.value.startswith("In ogni casella") is False), default=0)
        width = sheet.column_dimensions[letter].width
        check(width >= min(longest, 60), f"{sheet.title}!{letter}: width {width} holds {longest}")


def grid_expected(calendar_rows, teams):
    """The grid's cells worked out from the matches: C or T and the opponent's
    number, R for a rest, by team and matchday."""
    number = {name: i + 1 for i, name in enumerate(teams)}
    cells = {}
    for row in calendar_rows[1:]:
        day = int(row[0])
        if row[3]:
            cells[(row[3], day)] = f"C {number[row[4]]}"
            cells[(row[4], day)] = f"T {number[row[3]]}"
        if row[5]:
            cells[(row[5], day)] = "R"
    return cells


def check_whole_league(program):
    data = run(program, *STAMP, *SEASON, "--formato", "xlsx", "--", *TEAMS)
    check(data.startswith(b"PK"), "the spreadsheet is a zip archive")
    check(run(program, *STAMP, *SEASON, "--formato", "xlsx", "--", *TEAMS) == data,
          "a stamped run gives the same bytes again")
    check_no_formulas(data)
    book = openpyxl.load_workbook(io.BytesIO(data))
    check(book.sheetnames == ["Calendario", "Tabella", "Riepilogo"], f"sheets {book.sheetnames}")
    check(book.properties.created == datetime.datetime(2027, 1, 2, 9, 30),
          f"created {book.properties.created}")
    check(book.properties.title == "Calendario del campionato",
          f"unnamed title {book.properties.title}")

    calendar = book["Calendario"]
    expected = csv_rows(run(program, *STAMP, *SEASON, "--formato", "csv", "--", *TEAMS))
    rows = trimmed(sheet_rows(calendar))
    check(rows == trimmed(expected), "the Calendario sheet holds the CSV's rows")
    check(len(rows) == 1 + 14 * 4, f"{len(rows)} rows")
    check(calendar.freeze_panes == "A2", f"Calendario frozen at {calendar.freeze_panes}")
    check(isinstance(calendar["G2"].value, datetime.datetime), "G2 is a date")
    check(calendar["H2"].value == datetime.time(15, 30), f"H2 is {calendar['H2'].value}")
    names = {calendar.cell(r, c).value for r in range(2, calendar.max_row + 1) for c in (4, 5)}
    check(names == set(TEAMS), "every name, formula-like or not, is the cell's text")
    check_widths(calendar)

    grid = book["Tabella"]
    check(grid.freeze_panes == "C3", f"Tabella frozen at {grid.freeze_panes}")
    days = [grid.cell(1, c).value for c in range(3, 3 + 14)]
    check(days == list(range(1, 15)), f"matchday headings {days}")
    check(grid.cell(2, 3).value == datetime.datetime(2027, 1, 10) and grid.cell(2, 3).is_date,
          "each matchday's date under its number")
    cells = grid_expected(expected, TEAMS)
    for row, team in enumerate(TEAMS, start=3):
        check(grid.cell(row, 1).value == row - 2 and grid.cell(row, 2).value == team,
              f"grid row {row} is team {row - 2}")
        for day in range(1, 15):
            got = grid.cell(row, 2 + day).value
            check(got == cells.get((team, day)), f"{team}, matchday {day}: {got}")
    check_widths(grid)

    summary = book["Riepilogo"]
    check(summary.freeze_panes == "B2", f"Riepilogo frozen at {summary.freeze_panes}")

    counts = json.loads(run(program, *STAMP, *SEASON, "--formato", "json", "--", *TEAMS))
    keys = ["casa", "trasferta", "riposi", "break", "serie_massima"]
    want = [["Squadra", "Casa", "Trasferta", "Riposi", "Break", "Serie massima"]]
    want += [[t["squadra"]["nome"], *[t[k] for k in keys]] for t in counts["riepilogo"]]
    totals = [sum(t[k] for t in counts["riepilogo"]) for k in keys[:4]]
    want.append(["Totale", *totals, max(t["serie_massima"] for t in counts["riepilogo"])])
    got = [[c.value for c in row] for row in summary.iter_rows()]
    check(got == want, f"Riepilogo {got}")
    check_widths(summary)


def check_one_team(program):
    shown = ["--squadra", "=SOMMA(1;2)"]
    data = run(program, *STAMP, *SEASON, *shown, "--formato", "xlsx", "--", *TEAMS)
    book = openpyxl.load_workbook(io.BytesIO(data))
    expected = csv_rows(run(program, *STAMP, *SEASON, *shown, "--formato", "csv", "--", *TEAMS))
    check(trimmed(sheet_rows(book["Calendario"])) == trimmed(expected),
          "one team's Calendario sheet holds its CSV's rows, rests on rows of their own")
    grid = book["Tabella"]
    check(grid.cell(3, 2).value == "=SOMMA(1;2)" and grid.cell(4, 2).value is None,
          "one team's grid row, alone")
    summary = [[c.value for c in row] for row in book["Riepilogo"].iter_rows()]
    check(len(summary) == 2 and summary[1][0] == "=SOMMA(1;2)",
          f"one team's summary keeps its line alone: {summary}")


def check_failed_run(program):
    teams = [f"Squadra {i}" for i in range(1, 10)]
    data = run(program, "--stamp", "X", "--formato", "xlsx", *teams, status=3)
    calendar = openpyxl.load_workbook(io.BytesIO(data))["Calendario"]
    last = [c.value for c in list(calendar.iter_rows())[-1]]
    expected = csv_rows(run(program, "--stamp", "X", "--formato", "csv", *teams, status=3))
    check(last[:3] == [int(expected[-1][0]), expected[-1][1], "ERRORE"],
          f"the failed matchday's row: {last}")


def check_dates_before_1900(program):
    # A spreadsheet's dates start in 1900: earlier ones are the text the
    # cell would show, not a wrong date or a time.
    data = run(program, "--stamp", "X", "--inizio", "1899-12-24", "--formato", "xlsx",
               "A", "B", "C")
    book = openpyxl.load_workbook(io.BytesIO(data))
    dates = [c.value for c in book["Calendario"]["G"]][1:]
    check(dates == ["24/12/1899", "31/12/1899", datetime.datetime(1900, 1, 7)],
          f"dates about 1900: {dates}")
    shown = [c.value for c in book["Tabella"][2]][2:]
    check(shown == ["24/12", "31/12", datetime.datetime(1900, 1, 7)], f"grid dates: {shown}")


def check_grounds_and_home_kick_offs(program):
    # Clubs' own grounds and kick-offs: the matches moved to their days and
    # times and their grounds in a last column, as in the CSV.
    season = ["--metodo", "berger", "--inizio", "2027-10-24", "--fuso", "Europe/Rome",
              "--campo", "Atalanta=Stadio, via Roma 1", "--campo", "Lazio==Campo 2",
              "--orario-casa", "Atalanta=sabato,15:30", "--orario-casa", "Lazio=+1,20:45",
              "--", *TEAMS]
    data = run(program, *STAMP, "--formato", "xlsx", *season)
    calendar = openpyxl.load_workbook(io.BytesIO(data))["Calendario"]
    expected = csv_rows(run(program, *STAMP, "--formato", "csv", *season))
    rows = trimmed(sheet_rows(calendar))
    check(rows == trimmed(expected), "the grounds' Calendario sheet holds the CSV's rows")
    check(rows[0][-1] == "Campo", f"the last heading is {rows[0][-1]}")
    saturday = [r for r in rows if r[3] == "Atalanta" and r[6] == "2027-10-23"]
    check(len(saturday) == 1 and saturday[0][7] == "15:30" and
          saturday[0][8] == "Stadio, via Roma 1", f"Atalanta's Saturday: {saturday}")


def check_championship_name(program):
    name = "Allievi provinciali 2027/28"
    data = run(program, *STAMP, "--nome", name, "--formato", "xlsx", "--", *TEAMS[:4])
    title = openpyxl.load_workbook(io.BytesIO(data)).properties.title
    check(title == name, f"named title {title}")


def main():
    program = sys.argv[1]
    check_whole_league(program)
    check_championship_name(program)
    check_grounds_and_home_kick_offs(program)
    check_one_team(program)
    check_failed_run(program)
    check_dates_before_1900(program)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
