#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Asks a window to close as a window manager's close box does: it sends the
window a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.

Usage: close_window.py WINDOW-ID   (DISPLAY names the X server)"""
import sys

from Xlib import X, display, protocol

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
if delete not in (window.get_wm_protocols() or []):
    sys.exit("the window does not take WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
# A round trip, not a flush: the X server closes down a client that has hung
# up without reading what it sent last, so a request still unread when this
# script ends would be lost. A busy server often has not read it yet.
screen.sync()
