#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Configures build/, which scripts/run.sh, test.sh, flake-hunt.sh and
# screenshots.sh share, all alike so that none makes the others build it
# anew: a release build by clang, which compiles it in three quarters of the
# time gcc takes. gcc, Debian's compiler, builds the program and the tests
# that need no X server once more in the Debian package test, and runs those.
cd "$(dirname "$0")/.." || exit 1
exec cmake -S . -B build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
