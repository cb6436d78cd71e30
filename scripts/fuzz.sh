#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the fuzz targets in build-fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every one of them side by side for
# the given number of seconds (default 600), starting from its committed
# corpus. What they find is written to build-fuzz/fuzz/findings/; the inputs
# they add go into build-fuzz/fuzz/corpus/, never into the committed corpus.
# Exits with status 1 when a target found a fault.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-600}"
scripts/install-deps.sh test
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEADORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

out=build-fuzz/fuzz
mkdir -p "$out/findings"
pids=""
for program in "$out"/fuzz_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    name="${program##*/fuzz_}"
    mkdir -p "$out/corpus/$name"
    dictionary=""
    [ -f "fuzz/$name.dict" ] && dictionary="-dict=fuzz/$name.dict"
    # A single allocation of more than 256 MiB, far beyond what the largest
    # accepted input needs, is what exhausting the memory looks like; the
    # process as a whole grows for long, as AddressSanitizer holds freed
    # memory back to catch its use, by 1 GB in ten minutes on the command line.
    LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "$program" -max_total_time="$seconds" -timeout=2 \
        -malloc_limit_mb=256 -rss_limit_mb=6144 -max_len=65536 -print_final_stats=1 $dictionary \
        -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "fuzz/corpus/$name" \
        >"$out/$name.log" 2>&1 &
    pids="$pids $!:$name"
done

status=0
for entry in $pids; do
    pid="${entry%%:*}"
    name="${entry#*:}"
    if wait "$pid"; then result=clean; else result="FOUND A FAULT, see $out/$name.log"; status=1; fi
    last=$(grep -E '^#[0-9]+' "$out/$name.log" | tail -n 1)
    echo "$name: $result; $last; corpus $(ls "$out/corpus/$name" | wc -l) inputs"
done
exit $status
