#!/usr/bin/env bash
# Starts one of the programs from the build folder. Rizazaz starts on a copy
# of the sample regatta in the user's Rizazaz folder (so its automatic saves
# never touch the repository), Plandor on a copy of a bundled layout in its
# layout folder; on first use the bundled layouts and the sample are copied
# there, never over a file the user already has.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$1
if [ ! -x "build/$program" ]; then
    echo "$program ist noch nicht gebaut: das Programm gibt es in diesem Stand noch nicht."
    exit 0
fi

# The Documents folder as the programs find it: the desktop's user folder
# setting, else the home folder.
documents_folder() {
    local dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs" line value
    if [ -f "$dirs" ]; then
        line=$(grep -E '^XDG_DOCUMENTS_DIR=' "$dirs" | tail -n 1 || true)
        if [ -n "$line" ]; then
            value=${line#XDG_DOCUMENTS_DIR=}
            value=${value%\"}
            value=${value#\"}
            value=${value/\$HOME/$HOME}
            echo "${value%/}"
            return
        fi
    fi
    echo "$HOME"
}

# Copies a file unless the target exists already.
copy_once() {
    [ -e "$2" ] || cp "$1" "$2"
}

folder="$(documents_folder)/Rizazaz"
mkdir -p "$folder/Layout"
for layout in examples/Layout/*.rep; do
    [ -e "$layout" ] || continue
    copy_once "$layout" "$folder/Layout/$(basename "$layout")"
done

case "$program" in
    rizazaz)
        copy_once examples/Beispielregatta.rgt "$folder/Beispielregatta.rgt"
        exec "build/$program" "$folder/Beispielregatta.rgt"
        ;;
    plandor)
        exec "build/$program" "$folder/Layout/Punkte.rep"
        ;;
    *)
        exec "build/$program"
        ;;
esac
