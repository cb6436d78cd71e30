#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/configure-build.sh
cmake --build build -j "$(nproc)" --target VODURURE winhelp beadora_program_files
exec build/program/VODURURE
