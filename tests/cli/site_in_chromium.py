#!/usr/bin/python3
"""Opens the league's website that --sito writes in headless Chromium: every
page renders (its DOM holds the title, the site's box and the matchdays),
every relative address in a page leads to a file of the folder, no address
leads out of it, and every file is reached from the pages. Three times: with
dates, without (no .ics, and the pages say so), and published with a
change (the first page tells it).

Usage: site_in_chromium.py PATH-TO-sferandi-calendario PATH-TO-chromium
"""

import html.parser
import os
import subprocess
import sys
import tempfile
import urllib.parse

TEAMS = ["Atalanta", "Bologna", "Città di Castello", "Citta di Castello",
         "Ολυμπιακός", "Roma", "Roma", "Calendario", "A & B \"<x>\""]
TITLE = "Promozione 2027/28"


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.addresses = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("href", "src"):
                self.addresses.append(value)


def check_addresses(folder, page, failures):
    parser = Links()
    with open(os.path.join(folder, page), encoding="utf-8") as source:
        parser.feed(source.read())
    reached = set()
    for address in parser.addresses:
        parts = urllib.parse.urlsplit(address)
        path = urllib.parse.unquote(parts.path)
        if parts.scheme or parts.netloc or path.startswith("/") or "/" in path or not path:
            failures.append(f"{page}: {address!r} is not a name in the folder")
            continue
        if not os.path.isfile(os.path.join(folder, path)):
            failures.append(f"{page}: {address!r} leads to no file")
        reached.add(path)
    return reached


def rendered(chromium, folder, page, profile):
    run = subprocess.run(
        [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         f"--user-data-dir={profile}", "--dump-dom",
         "file://" + os.path.join(folder, page)],
        capture_output=True, timeout=120, check=False)
    return run.returncode, run.stdout.decode("utf-8", "replace")


def check_site(driver, chromium, dated, changed, failures):
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "sito")
        season = os.path.join(work, "lega.sferandi")
        arguments = [driver, "--metodo", "berger", "--andata-ritorno", "--nome", TITLE,
                     "--stamp", "16/12/2026 10:00:00", "--sito", folder, "--", *TEAMS]
        if dated:
            arguments[1:1] = ["--inizio", "2027-09-05", "--ora", "15:30", "--fuso", "Europe/Rome"]
        runs = [arguments]
        if changed:
            arguments[1:1] = ["--pubblica", "--salva-stagione", season]
            runs.append([driver, "--stagione", season, "--rinvia-giornata", "2", "--motivo",
                         "neve", "--stamp", "17/12/2026 10:00:00", "--sito", folder])
        for arguments in runs:
            run = subprocess.run(arguments, capture_output=True, check=False)
            if run.returncode != 0:
                failures.append(f"driver exited {run.returncode}: {run.stderr!r}")
                return
        files = set(os.listdir(folder))
        pages = sorted(name for name in files if name.endswith(".html"))
        if len(pages) != len(TEAMS) + 1 or "index.html" not in pages:
            failures.append(f"pages: {pages}")
        if any(name.endswith(".ics") for name in files) != dated:
            failures.append(f"calendar files with dates={dated}: {sorted(files)}")
        reached = set()
        for page in pages:
            reached |= check_addresses(folder, page, failures)
            status, dom = rendered(chromium, folder, page, os.path.join(work, "profilo"))
            if status != 0:
                failures.append(f"{page}: chromium exited {status}")
            title = f"<title>{TITLE}</title>" if page == "index.html" else f" - {TITLE}</title>"
            for wanted in (f"<h1>{TITLE}</h1>", title, '<nav class="sito">', "Giornata 1 (andata)",
                           "Giornata 18 (ritorno)"):
                if wanted not in dom:
                    failures.append(f"{page}: the rendered page lacks {wanted!r}")
            notice = "non hanno ancora date" in dom
            if notice == dated:
                failures.append(f"{page}: the no-dates notice is {'shown' if notice else 'missing'}")
            told = "<h2>Variazioni al calendario</h2>" in dom and "(motivo: neve)" in dom
            if told != (changed and page == "index.html"):
                failures.append(f"{page}: the changes are {'told' if told else 'not told'}")
        # The folder's memory of the names is no page.
        if reached | {"index.html", ".sferandi-sito.json"} != files:
            failures.append(f"files no page leads to: {sorted(files - reached)}")


def main():
    driver, chromium = sys.argv[1], sys.argv[2]
    failures = []
    for dated, changed in ((True, False), (False, False), (True, True)):
        check_site(driver, chromium, dated, changed, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
