#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Stands in for the accessibility bus launcher on a session bus of its own,
and tells a program where the accessibility bus is only when told to: as a
busy machine's launcher answers after the program's window has taken the
focus. A program started on that session bus asks it for the address with
GetAddress; the answer, the real launcher's, is held until a line arrives on
stdin.

Usage: late_accessibility_bus.py SESSION-BUS   (SESSION-BUS is the address of
the session bus where the real launcher runs; DBUS_SESSION_BUS_ADDRESS names
the session bus of the stand-in, which prints "ready" once it serves there)"""
import sys

from gi.repository import Gio, GLib

real = Gio.DBusConnection.new_for_address_sync(
    sys.argv[1], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
    None, None)
address = real.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                         GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
interfaces = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>""").interfaces
held = []
answering = False


def answer(invocation):
    invocation.return_value(GLib.Variant("(s)", (address,)))


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if answering:
        answer(invocation)
    else:
        held.append(invocation)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("b", True)


def on_line(channel, condition):
    global answering
    channel.readline()
    answering = True
    while held:
        answer(held.pop(0))
    return True


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
for interface in interfaces:
    bus.register_object("/org/a11y/bus", interface, on_call, on_property, None)
Gio.bus_own_name_on_connection(bus, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE,
                               lambda *_: print("ready", flush=True), None)
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN, on_line)
GLib.MainLoop().run()
