#!/usr/bin/env bash
# Start-up of the season window beside a minimal Qt Widgets window (a menu, a
# table and a text area): time to the window mapped, main-thread processor
# time and peak memory, with their ratios (see startup_pair.sh).
#
#   bench/stagione_startup.sh [BUILD_DIR] [REPETITIONS]
#
# BUILD_DIR is a release tree (cmake --preset release gives build/release).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/startup_pair.sh" "${1:-$here/../build/release}" stagione/sferandi-stagione \
    bench/sferandi_stagione_startup_reference stagione "${2:-10}"
