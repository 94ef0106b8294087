#!/usr/bin/env bash
# Runs one command on an X server of its own, so that window tests running
# side by side never see each other's windows. Xvfb picks a free display
# itself (-displayfd), which avoids the races of choosing a number here.
set -uo pipefail
folder=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$folder/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -s "$folder/display" ] && break
    sleep 0.05
done
if [ ! -s "$folder/display" ]; then
    echo "with-display: Xvfb did not start" >&2
    exit 2
fi
export DISPLAY=":$(head -n 1 "$folder/display")"
"$@"
