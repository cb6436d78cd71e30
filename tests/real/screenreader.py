#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Runs the Orca screen reader for a test, started as /usr/bin/orca starts it
with --debug-file, with two differences a test needs: the debug file is
written line by line, so that the test can read what was spoken while Orca
runs (Orca's own file is block-buffered), and Orca does not look for other
instances of itself, which /usr/bin/orca refuses to run beside and which
--replace would kill: a user's own screen reader or another test's."""
import sys

sys.prefix = "/usr"

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
