#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Names every test that skipped, in CTest's JUnit report: a test CTest itself
marked skipped, or a QtTest function that said SKIP. Exit status 1 if any did.

Usage: skipped-tests.py REPORT.xml"""
import sys
import xml.etree.ElementTree as ElementTree

skips = []
for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase"):
    name = case.get("name")
    if case.find("skipped") is not None:
        skips.append(f"{name}: skipped")
    output = case.findtext("system-out") or ""
    skips += [f"{name}: {line}" for line in output.splitlines() if line.startswith("SKIP   :")]

for skip in skips:
    print(skip)
if skips:
    print(f"{len(skips)} skipped where every tool is installed: each counts as a failure here.")
    sys.exit(1)
