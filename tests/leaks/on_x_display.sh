#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager (openbox), as
# a desktop would, and ends with its exit code.
#
#   on_x_display.sh COMMAND [ARGUMENT...]
# Exits 77 (skipped) when the X tools it needs are not installed.
set -euo pipefail

. "$(dirname "$0")/../ui/on_desktop.sh"
require_tools xvfb-run xprop openbox
run_on_virtual_display "$@"
start_window_manager
status=0
"$@" || status=$?
exit "$status"
