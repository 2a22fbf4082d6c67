# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""A smoke run of the real quillmark on a Wayland compositor: the window
appears, a repair is set off through the accessibility tree, and its message
appears and is answered.

Runs inside tests/private-desktop --wayland, with WAYLAND_DISPLAY and a
session bus already up. Exits non-zero on the first failed check."""

import functools
import os
import subprocess
import sys

from gi.repository import Gio, GLib

from desktop import ALERT, CHECK_BOX, FRAME, PUSH_BUTTON, application, check, find, labels, \
    pyatspi, require_private_users, wait_for, write

EXE = sys.argv[1]
TARGET = "/Users/alice/Library/Application Support/Steam/registry.vdf"


def act(accessible):
    """Does what a screen reader's 'activate' does: the control's own action.
    Its reply is not awaited: the toggle's action returns only once the
    repair it sets off has ended, and that waits for the message's OK."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Toggle", "Press", "SetFocus"):
        if wanted in names:
            call = Gio.DBusMessage.new_method_call(accessible.app.bus_name, accessible.path,
                                                   "org.a11y.atspi.Action", "DoAction")
            call.set_body(GLib.Variant("(i)", (names.index(wanted),)))
            call.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
            accessibility_bus().send_message(call, Gio.DBusSendMessageFlags.NONE)
            return
    raise AssertionError("no action to take on %s: %s" % (accessible.name, names))


@functools.cache
def accessibility_bus():
    """The accessibility bus, which the session bus names."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def main():
    require_private_users("wayland")
    check("WAYLAND_DISPLAY" in os.environ and "DISPLAY" not in os.environ,
          "a Wayland session, and no X server to fall back on")
    write(TARGET)

    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, USER="alice", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="wayland")
    process = subprocess.Popen([EXE], env=env)
    try:
        program = wait_for(lambda: application(process.pid), "the program in the accessibility tree")
        window = wait_for(lambda: find(program, FRAME, "Quillmark "), "the window")
        toggle = find(window, CHECK_BOX, "Fix Steam")
        wait_for(lambda: toggle.getState().contains(pyatspi.STATE_SHOWING), "the window shown")
        check(True, "the window 'Quillmark ' appears on the Wayland compositor")

        act(toggle)
        message = wait_for(lambda: find(program, ALERT), "the message")
        texts = wait_for(lambda: labels(message), "the message's text")
        check(texts == [TARGET + " FIXED !"], "the message reads %r" % texts)
        check(not os.path.lexists(TARGET), "the registry file is gone")
        act(find(message, PUSH_BUTTON, "OK"))
        wait_for(lambda: find(program, ALERT) is None, "the message to close")
        act(find(window, PUSH_BUTTON, "Exit"))
        status = process.wait(timeout=15)
        check(status == 0, "Exit ends the program with status 0 (got %d)" % status)
    finally:
        if process.poll() is None:
            process.kill()
    print("wayland: all checks passed")


if __name__ == "__main__":
    main()
