#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Makes the screenshots of the software centre's metadata anew, in
# resources/screenshots/, from the real program under an X server of its own
# (the test test_screenshots, which checks them, takes them). They belong on
# the home page, under screenshots/, where the metadata points.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/configure-build.sh
cmake --build build -j "$(nproc)" --target test_screenshots
mkdir -p resources/screenshots
BEADORA_WRITE_SCREENSHOTS="$PWD/resources/screenshots" QT_QPA_PLATFORM=offscreen build/tests/packaging/test_screenshots
