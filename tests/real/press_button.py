#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Presses a program's button through the accessibility bus, as a screen
reader or a switch device does: the button's "Press" action. Waits up to 20 s
for the program to show the button.

Usage: press_button.py PID NAME   (exit status 0 once pressed)"""
import sys
import time

import pyatspi

pid = int(sys.argv[1])
name = sys.argv[2]


def find_button(node):
    if node is None:
        return None
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for child in node:
        found = find_button(child)
        if found is not None:
            return found
    return None


deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
            button = find_button(app)
            if button is None:
                continue
            action = button.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    sys.exit(0)
        except Exception:
            pass
    time.sleep(0.1)
sys.exit("no button named %r in program %d" % (name, pid))
