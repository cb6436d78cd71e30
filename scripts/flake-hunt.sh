#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Runs the whole suite of build/ again and again and tells which tests failed
# how often: a test that fails now and then is as broken as one that always
# does.
#   scripts/flake-hunt.sh [RUNS] [--two-cores] [--hog]
# RUNS defaults to 10; --two-cores pins the suite to two cores (taskset -c 0,1),
# as on a small machine; --hog runs stress-ng on every core beside it.
set -u
cd "$(dirname "$0")/.."
runs=10
pin=""
hog=""
for argument in "$@"; do
    case "$argument" in
    --two-cores) pin="taskset -c 0,1" ;;
    --hog) hog=yes ;;
    *[!0-9]* | "") echo "usage: $0 [RUNS] [--two-cores] [--hog]" >&2; exit 2 ;;
    *) runs=$argument ;;
    esac
done
scripts/install-deps.sh test || exit 1
scripts/configure-build.sh && cmake --build build -j "$(nproc)" || exit 1
jobs=$(nproc)
[ -n "$pin" ] && jobs=2

# Each run's output, with that of every test that failed, stays in
# build/flake-hunt/run-N.log until the next hunt.
results=$PWD/build/flake-hunt
rm -rf "$results"
mkdir -p "$results"
hog_pid=""
if [ -n "$hog" ]; then
    stress-ng --cpu "$(nproc)" --quiet &
    hog_pid=$!
fi
trap '[ -n "$hog_pid" ] && kill "$hog_pid" 2>/dev/null' EXIT INT TERM

run=1
while [ "$run" -le "$runs" ]; do
    $pin ctest --test-dir build -j "$jobs" --output-on-failure --output-junit "$results/run-$run.xml" \
        >"$results/run-$run.log" 2>&1
    echo "run $run of $runs: $(grep -E 'tests passed|tests failed' "$results/run-$run.log" | tail -n 1)"
    run=$((run + 1))
done

/usr/bin/python3 - "$results"/run-*.xml <<'PY'
import collections, sys
import xml.etree.ElementTree as ElementTree
failures = collections.Counter()
for report in sys.argv[1:]:
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") != "run" or case.find("failure") is not None:
            failures[case.get("name")] += 1
runs = len(sys.argv) - 1
if not failures:
    print(f"No test failed in {runs} runs.")
for name, count in failures.most_common():
    print(f"{name}: failed {count} of {runs} runs")
if failures:
    print("Each run's output, with that of the tests that failed: build/flake-hunt/run-N.log")
sys.exit(1 if failures else 0)
PY
