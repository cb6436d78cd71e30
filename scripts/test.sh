#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the program and every test, then runs the tests in three stages. Each
# stage runs whatever became of the one before; the summary names the stages
# that failed, and the exit status is 1 if any did.
set -u
cd "$(dirname "$0")/.."
scripts/install-deps.sh test || exit 1
jobs=$(nproc)
failed=""

# Runs the tests of one build folder; $1 names the stage, the rest go to
# ctest. This command installs every tool the tests need, so a test that skips
# here has left something out: it counts as a failure.
run_tests() {
    stage=$1
    shift
    junit="$PWD/$1/test-results.xml"
    rm -f "$junit"
    ctest --test-dir "$@" --output-on-failure --output-junit "$junit" || return 1
    scripts/skipped-tests.py "$junit" || return 1
}

stage() {
    name=$1
    shift
    echo "=== $name"
    if "$@"; then
        echo "=== $name: passed"
    else
        echo "=== $name: FAILED"
        failed="$failed $name"
    fi
}

# The real program's tests spend much of their time waiting (for the program,
# Orca, the speech server, or a moment in which something must not happen),
# so two more tests than processors run side by side.
build_and_test() {
    scripts/configure-build.sh &&
        cmake --build build -j "$jobs" &&
        run_tests tests build -j "$((jobs + 2))"
}

# The long-use test once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a memory error, undefined behaviour or a leak
# fails it. -O1 and line tables only, as the sanitizers' authors suggest:
# their reports still name every function, file and line, and the build
# takes a quarter less time; clang, as for build/, builds and runs it in
# two thirds of gcc's time.
sanitized_long_use() {
    cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DBEADORA_SANITIZE=ON >/dev/null &&
        cmake --build build-sanitize -j "$jobs" --target test_long_use &&
        run_tests sanitizer build-sanitize -R '^test_long_use$'
}

# Every fuzz target over its committed corpus and a fixed number of further
# runs, built with clang's libFuzzer and the sanitizers; scripts/fuzz.sh runs
# them for longer.
fuzz_pass() {
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEADORA_FUZZ=ON \
        >/dev/null &&
        cmake --build build-fuzz -j "$jobs" &&
        run_tests fuzz build-fuzz -j "$jobs"
}

stage "tests" build_and_test
stage "sanitizer" sanitized_long_use
stage "fuzz" fuzz_pass

if [ -n "$failed" ]; then
    echo "FAILED stages:$failed"
    exit 1
fi
echo "All stages passed."
