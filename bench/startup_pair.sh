#!/usr/bin/env bash
# Starts a program and its minimal reference window in turns, in one run on
# one virtual display, and prints the medians of the time from exec to the
# main window mapped, of the processor time its main thread used until then
# (the steadier figure on a busy machine) and of the peak resident memory,
# with their ratios. Called by startup.sh and stagione_startup.sh.
#
#   bench/startup_pair.sh BUILD_DIR PROGRAM REFERENCE LABEL [REPETITIONS]
#
# PROGRAM and REFERENCE are paths inside BUILD_DIR, a release tree
# (cmake --preset release gives build/release); LABEL names the program's row.
set -euo pipefail

build="$1"
program="$build/$2"
reference="$build/$3"
label="$4"
repetitions="${5:-10}"
bench="$build/bench/sferandi_startup_bench"
for file in "$bench" "$program" "$reference"; do
    [ -x "$file" ] || { echo "$file is missing: build the release preset first" >&2; exit 2; }
done

out="$(mktemp)"
runtime="$(mktemp -d)"
trap 'rm -rf "$out" "$runtime"' EXIT
# The same screen, platform and fonts for both; no window manager (see
# StartupBench.cpp).
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bench" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json \
    "$program" "$reference"

python3 - "$out" "$(basename "$program")" "$(basename "$reference")" "$label" <<'PYTHON'
import json, sys
path, program_name, reference_name, label = sys.argv[1:5]
medians = {}
for row in json.load(open(path))["benchmarks"]:
    if row.get("aggregate_name") == "median":
        medians[row["run_name"].split("/")[1]] = row
program, reference = medians[program_name], medians[reference_name]
print(f"{'':10} {'to window':>10} {'main thr.':>10} {'peak RSS':>10}")
for name, row in ((label, program), ("reference", reference)):
    print(f"{name:10} {row['real_time']:7.1f} ms {row['cpu_to_map_ms']:7.1f} ms"
          f" {row['peak_rss_KiB'] / 1024:6.1f} MiB")
def ratio(key):
    return program[key] / reference[key]
print(f"{'ratios':10} {ratio('real_time'):10.2f} {ratio('cpu_to_map_ms'):10.2f}"
      f" {ratio('peak_rss_KiB'):10.2f}")
PYTHON
