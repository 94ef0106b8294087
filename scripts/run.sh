#!/usr/bin/env bash
# Starts one of the programs from the build folder on the bundled examples.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$1
case "$program" in
    rizazaz) args=(examples/Beispielregatta.rgt) ;;
    plandor) args=() ;;
esac
if [ ! -x "build/$program" ]; then
    echo "$program ist noch nicht gebaut: das Programm gibt es in diesem Stand noch nicht."
    exit 0
fi
exec "build/$program" "${args[@]}"
