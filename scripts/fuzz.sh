#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for FUZZ_SECONDS (default 60), up
# to FUZZ_PARALLEL (default 4) at a time under nice -n FUZZ_NICE (default 10),
# each from its seeds (fuzz/seeds, the bundled examples, tests/data/hostile)
# and what it kept from earlier runs (<build>/corpus/<target>). A crash, a
# sanitizer report, an input running longer than 60 s (generous: a busy
# machine must not turn a slow input into a finding) or taking more than
# 2 GB is a finding: the input is kept in <build>/findings/<target>/ (make it
# a file of tests/data/hostile) and the run fails. FUZZ_TARGETS picks targets.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_PARALLEL:-4}
niceness=${FUZZ_NICE:-10}
targets=(${FUZZ_TARGETS:-numbers placement bitmap picture layout_editor layout_scoring regatta sailor_database translations paste})

# The seed files of a target.
seeds_of() {
    case $1 in
    numbers) echo "$root"/fuzz/seeds/numbers/* "$root"/tests/data/hostile/numbers-* ;;
    placement) echo "$root"/fuzz/seeds/placement/* ;;
    bitmap) echo "$root"/fuzz/seeds/bitmap/* ;;
    picture) echo "$root"/fuzz/seeds/picture/* "$root"/tests/data/hostile/picture-* ;;
    layout_* | paste) echo "$root"/examples/Layout/*.rep "$root"/tests/data/hostile/layout-* ;;
    regatta) echo "$root"/examples/*.rgt "$root"/tests/data/hostile/regatta-* ;;
    sailor_database) echo "$root"/fuzz/seeds/sailor_database/* ;;
    translations) echo "$root"/fuzz/seeds/translations/* ;;
    esac
}

run_target() {
    local target=$1
    local corpus=$build/corpus/$target seeds=$build/seeds/$target findings=$build/findings/$target
    mkdir -p "$corpus" "$seeds" "$findings" "$build/fuzz-logs"
    rm -f "$seeds"/*
    for seed in $(seeds_of "$target"); do cp "$seed" "$seeds/"; done
    nice -n "$niceness" "$build/fuzz/${target}_fuzz" "$corpus" "$seeds" \
        -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$build/fuzz-logs/$target.log" 2>&1
    local status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$target.log")
    if [ $status -eq 0 ]; then
        echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
    else
        echo "$target: FINDING after ${runs:-?} executions (exit $status), see" \
            "$build/fuzz-logs/$target.log and $findings/"
    fi
    return $status
}
export -f run_target seeds_of
export root build seconds niceness

printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_target {}'
