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
# It writes the display number once it takes clients; on a busy machine
# that may take a while.
deadline=$((SECONDS + 60))
until [ -s "$folder/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "with-display: Xvfb did not start" >&2
        exit 2
    fi
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$folder/display")"
"$@"
