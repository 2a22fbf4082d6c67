# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""What the end-to-end scripts share: checks, waits, the accessibility tree,
and the guard that keeps them off the machine's own /Users."""

import atexit
import functools
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Gio, GLib
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed (make test installs it)")
    sys.exit(77)


# Processes a script started: any still running when it ends, on a failed
# check say, is killed, so that none holds the desktop's output open.
STARTED = []


@atexit.register
def _end_started():
    for process in STARTED:
        if process.poll() is None:
            process.kill()
            process.wait()


def require_private_users(script):
    """Refuses to run anywhere but inside tests/private-desktop."""
    with open("/proc/self/mountinfo") as mounts:
        if not any(line.split()[4] == "/Users" for line in mounts):
            sys.exit(script + ": /Users is not a private mount here; run this through "
                     "tests/private-desktop")


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok -", what, flush=True)


def pump():
    """Hands the accessibility events that arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(probe, what, timeout=15.0):
    """Polls probe() until it returns something truthy."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
        except Exception:  # the tree changes under our feet while windows come and go
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def write(path, text="\"InstallConfigStore\" {}\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# Roles by the accessibility bus's numbers, not their names: the names change
# between versions of AT-SPI ("push button" became "button").
FRAME, CHECK_BOX, PUSH_BUTTON = pyatspi.ROLE_FRAME, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON
ALERT, DIALOG, LABEL = pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG, pyatspi.ROLE_LABEL


def role_name(role):
    """A role's short name, for the record."""
    return role.value_nick


def find(root, role, name=None):
    """The first accessible below root with this role (and name)."""
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)


def application(pid):
    """The program with this process id, as the accessibility tree has it."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def labels(accessible):
    """The texts of the labels below accessible."""
    return [a.name for a in find_all(accessible, LABEL) if a.name]


@functools.cache
def accessibility_bus_address():
    """The accessibility bus, which the session bus names."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    return session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                             GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                             None).unpack()[0]


# One action over the accessibility bus, as an assistive technology sends it,
# from a process of its own, which ends once the reply has come. The call
# waits for its reply as long as a test may take: whether it came in time is
# judged by what happened meanwhile, not by a clock.
DO_ACTION = r"""
import sys
from gi.repository import Gio, GLib
address, name, path, index = sys.argv[1:5]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
try:
    bus.call_sync(name, path, "org.a11y.atspi.Action", "DoAction",
                  GLib.Variant("(i)", (int(index),)), GLib.VariantType("(b)"),
                  Gio.DBusCallFlags.NONE, 600000, None)
except GLib.Error as error:
    sys.exit("no reply: " + error.message)
"""


class Action:
    """An action on its way: started at once, its reply awaited apart."""

    def __init__(self, accessible, name):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if name not in names:
            raise AssertionError("%r offers no %s action: %s" % (accessible.name, name, names))
        self.what = "%s on %r" % (name, accessible.name)
        self.error = None
        self.process = subprocess.Popen(
            [sys.executable, "-c", DO_ACTION, accessibility_bus_address(),
             accessible.app.bus_name, accessible.path, str(names.index(name))],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        STARTED.append(self.process)

    def replied(self):
        """Whether the reply has come; an error reply fails the test."""
        if self.process.poll() is None:
            return False
        if self.error is None:
            self.error = self.process.stderr.read().strip()
            self.process.stderr.close()
        if self.process.returncode != 0:
            raise AssertionError("%s: %s" % (self.what, self.error))
        return True

    def wait(self, what=None):
        wait_for(self.replied, what or "the reply to " + self.what)
        # wait_for passes over a probe's failure; say it here.
        self.replied()


def do_action(accessible, name):
    """Takes the accessible's action of that name, as a screen reader, switch
    control or voice control does, and waits for its reply."""
    Action(accessible, name).wait()
