#!/usr/bin/env bash
# Start-up of the season window beside a minimal Qt Widgets window (a menu, a
# table and a text area), in one run on one virtual display: the time from exec to the
# main window mapped, the processor time its main thread used until then
# (the steadier figure on a busy machine), the peak resident memory, and their
# ratios (medians).
#
#   bench/stagione_startup.sh [BUILD_DIR] [REPETITIONS]
#
# BUILD_DIR is a release tree (cmake --preset release gives build/release).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
repetitions="${2:-10}"
bench="$build/bench/sferandi_startup_bench"
program="$build/stagione/sferandi-stagione"
reference="$build/bench/sferandi_stagione_startup_reference"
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

python3 - "$out" <<'PYTHON'
import json, sys
medians = {}
for row in json.load(open(sys.argv[1]))["benchmarks"]:
    if row.get("aggregate_name") == "median":
        medians[row["run_name"].split("/")[1]] = row
program, reference = medians["sferandi-stagione"], medians["sferandi_stagione_startup_reference"]
print(f"{'':10} {'to window':>10} {'main thr.':>10} {'peak RSS':>10}")
for name, row in (("stagione", program), ("reference", reference)):
    print(f"{name:10} {row['real_time']:7.1f} ms {row['cpu_to_map_ms']:7.1f} ms"
          f" {row['peak_rss_KiB'] / 1024:6.1f} MiB")
def ratio(key):
    return program[key] / reference[key]
print(f"{'ratios':10} {ratio('real_time'):10.2f} {ratio('cpu_to_map_ms'):10.2f}"
      f" {ratio('peak_rss_KiB'):10.2f}")
PYTHON
