#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the program and every test, then runs the tests.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The long-use test once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a memory error, undefined behaviour or a leak
# fails it.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEADORA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)" --target test_long_use
ctest --test-dir build-sanitize -R '^test_long_use$' --output-on-failure

# Every fuzz target over its committed corpus and a fixed number of further
# runs, built with clang's libFuzzer and the sanitizers; scripts/fuzz.sh runs
# them for longer.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEADORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"
