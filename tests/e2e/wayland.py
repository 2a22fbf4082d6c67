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

from desktop import ALERT, CHECK_BOX, FRAME, PUSH_BUTTON, application, check, do_action, find, \
    labels, pyatspi, require_private_users, wait_for, write

EXE = sys.argv[1]
TARGET = "/Users/alice/Library/Application Support/Steam/registry.vdf"


def main():
    require_private_users("wayland")
    check("WAYLAND_DISPLAY" in os.environ and "DISPLAY" not in os.environ,
          "a Wayland session, and no X server to fall back on")
    write(TARGET)

    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, USER="alice", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="wayland")
    # For the program alone: the sanitizer's build keeps its libraries loaded.
    if os.environ.get("QUILLMARK_PRELOAD"):
        env["LD_PRELOAD"] = os.environ["QUILLMARK_PRELOAD"]
    process = subprocess.Popen([EXE], env=env)
    try:
        program = wait_for(lambda: application(process.pid), "the program in the accessibility tree")
        window = wait_for(lambda: find(program, FRAME, "Quillmark "), "the window")
        toggle = find(window, CHECK_BOX, "Fix Steam")
        wait_for(lambda: toggle.getState().contains(pyatspi.STATE_SHOWING), "the window shown")
        check(True, "the window 'Quillmark ' appears on the Wayland compositor")

        do_action(toggle, "Toggle")
        message = wait_for(lambda: find(program, ALERT), "the message")
        texts = wait_for(lambda: labels(message), "the message's text")
        check(texts == [TARGET + " FIXED !"], "the message reads %r" % texts)
        check(not os.path.lexists(TARGET), "the registry file is gone")
        do_action(find(message, PUSH_BUTTON, "OK"), "Press")
        wait_for(lambda: find(program, ALERT) is None, "the message to close")
        do_action(find(window, PUSH_BUTTON, "Exit"), "Press")
        status = process.wait(timeout=15)
        check(status == 0, "Exit ends the program with status 0 (got %d)" % status)
    finally:
        if process.poll() is None:
            process.kill()
    print("wayland: all checks passed")


if __name__ == "__main__":
    main()
