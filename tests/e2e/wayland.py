# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""A smoke run of the real quillmark on a Wayland compositor: the window
appears, a repair is set off through the accessibility tree, and its message
appears and is answered.

Runs inside tests/private-desktop --wayland, with WAYLAND_DISPLAY and a
session bus already up. Exits non-zero on the first failed check."""

import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed (make test installs it)")
    sys.exit(77)

EXE = sys.argv[1]
TARGET = "/Users/alice/Library/Application Support/Steam/registry.vdf"


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok -", what, flush=True)


def wait_for(probe, what, timeout=20.0):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under our feet while windows come and go
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRoleName() == role and (name is None or a.name == name))


def act(accessible):
    """Does what a screen reader's 'activate' does: the control's own action."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Toggle", "Press", "SetFocus"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise AssertionError("no action to take on %s: %s" % (accessible.name, names))


def main():
    with open("/proc/self/mountinfo") as mounts:
        if not any(line.split()[4] == "/Users" for line in mounts):
            sys.exit("wayland: /Users is not a private mount here; run this through "
                     "tests/private-desktop --wayland")
    check("WAYLAND_DISPLAY" in os.environ and "DISPLAY" not in os.environ,
          "a Wayland session, and no X server to fall back on")
    os.makedirs(os.path.dirname(TARGET))
    with open(TARGET, "w") as f:
        f.write("\"InstallConfigStore\" {}\n")

    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, USER="alice", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="wayland")
    process = subprocess.Popen([EXE], env=env)
    try:
        def app():
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.get_process_id() == process.pid:
                    return candidate
            return None

        program = wait_for(app, "the program in the accessibility tree")
        window = wait_for(lambda: find(program, "frame", "Quillmark "), "the window")
        toggle = find(window, "check box", "Fix Steam")
        wait_for(lambda: toggle.getState().contains(pyatspi.STATE_SHOWING), "the window shown")
        check(True, "the window 'Quillmark ' appears on the Wayland compositor")

        act(toggle)
        message = wait_for(lambda: find(program, "alert"), "the message")
        texts = wait_for(lambda: [a.name for a in pyatspi.findAllDescendants(
            message, lambda a: a.getRoleName() == "label" and a.name)], "the message's text")
        check(texts == [TARGET + " FIXED !"], "the message reads %r" % texts)
        check(not os.path.lexists(TARGET), "the registry file is gone")
        act(find(message, "push button", "OK"))
        wait_for(lambda: find(program, "alert") is None, "the message to close")
        act(find(window, "push button", "Exit"))
        status = process.wait(timeout=15)
        check(status == 0, "Exit ends the program with status 0 (got %d)" % status)
    finally:
        if process.poll() is None:
            process.kill()
    print("wayland: all checks passed")


if __name__ == "__main__":
    main()
