#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Reads a running program's controls through the accessibility bus, as a
screen reader would. For every line on stdin it prints one line of JSON: the
program's accessible tree, flattened, each node with its role, name,
description, extents (on the screen) and states."""
import json
import sys

import pyatspi

pid = int(sys.argv[1])


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def walk(node, out):
    try:
        entry = {"role": node.getRoleName(), "name": node.name or "", "description": node.description or ""}
        try:
            x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            entry["extents"] = [x, y, w, h]
        except Exception:
            entry["extents"] = None
        entry["states"] = [pyatspi.stateToString(s) for s in node.getState().getStates()]
        out.append(entry)
        for child in node:
            if child is not None:
                walk(child, out)
    except Exception:
        pass


for _ in sys.stdin:
    nodes = []
    app = find_application()
    if app is not None:
        walk(app, nodes)
    print(json.dumps(nodes), flush=True)
