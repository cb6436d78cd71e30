#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# clang, as for the tests, which share build/ (see scripts/test.sh).
cmake -S . -B build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target VODURURE winhelp beadora_program_files
exec build/program/VODURURE
