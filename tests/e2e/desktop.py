# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""What the end-to-end scripts share: checks, waits, the accessibility tree,
and the guard that keeps them off the machine's own /Users."""

import os
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed (make test installs it)")
    sys.exit(77)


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
