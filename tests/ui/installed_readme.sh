#!/usr/bin/env bash
# The installed program started as the desktop's menu entry starts it, in
# the user's home folder, which holds no Readme.txt: Help > Readme.txt must
# open the Readme installed with the documentation. The project is installed
# into a scratch prefix, and a stand-in for xdg-open records what the program
# asks the desktop to open.
#
#   installed_readme.sh BUILD_DIR
# Exits 77 (skipped) when the X tools it needs are not installed.
set -euo pipefail

. "$(dirname "$0")/on_desktop.sh"
require_tools xvfb-run xdotool xprop openbox
run_on_virtual_display "$@"
build=$1
start_window_manager

work=$(mktemp -d)
trap 'kill "$window_manager" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/home" "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STANDIN
chmod +x "$work/bin/xdg-open"

cd "$work/home"
PATH="$work/bin:$PATH" "$prefix/bin/sferandi" &
pid=$!
main=$(window_titled Sferandi)
xdotool windowfocus --sync "$main"
xdotool key alt+h
sleep 0.3
xdotool key r
for _ in $(seq 50); do
    [ -s "$work/opened" ] && break
    sleep 0.1
done
xdotool windowclose "$main"
wait_for_exit "$pid" || kill "$pid"

expected="file://$prefix/share/doc/sferandi/Readme.txt"
opened=$(cat "$work/opened" 2>/dev/null || true)
if [ "$opened" != "$expected" ]; then
    echo "FAIL: Help > Readme.txt opened '${opened:-nothing}' instead of $expected"
    exit 1
fi
echo "installed Readme: opened $opened"
