# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""Drives the real quillmark as a person would: mouse and keyboard through
xdotool, and what the screen shows read through the accessibility tree.

Runs inside tests/private-desktop, with DISPLAY, a window manager
and a session bus already up. Exits non-zero on the first failed check."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from desktop import ALERT, CHECK_BOX, DIALOG, FRAME, PUSH_BUTTON, STARTED, Action, application, \
    check, do_action, find, find_all, labels, pump, pyatspi, require_private_users, role_name, \
    wait_for, write

EXE = sys.argv[1]
USER = "alice"
HOME_FILE = "/Library/Application Support/Steam/registry.vdf"
TARGET = "/Users/" + USER + HOME_FILE
FIXED = TARGET + " FIXED !"
NOTHING = TARGET + " Nothing to fix or allready fixed !"
STEAM_RUNNING = (TARGET + " was not removed: Steam is running. Quit Steam, or force it to quit"
                 " if it does not respond, then try again.")
TOGGLE_HELP = ("Removes Steam's registry.vdf. Steam makes a new one at its next start: it may ask"
               " you to sign in again, and your games stay installed. Quit Steam first.")


def run(command, timeout=30, **options):
    """A call on the desktop, bounded: one that hangs fails the check. One
    that wait_for makes is bounded well within the wait, so that a hung one
    is asked again."""
    return subprocess.run(command, timeout=timeout, **options)


def xdotool(*args):
    return run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def states(accessible):
    return accessible.getState()


class Announcements:
    """What a screen reader hears, in order: the accessibility events that
    change what is checked or shown, as (event, role, name, value)."""

    KINDS = ("object:state-changed:checked", "object:state-changed:showing", "window:activate")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, *self.KINDS)

    def _hear(self, event):
        try:
            role, name = event.source.getRole(), event.source.name
        except Exception:  # gone already, as a closed message is
            role, name = None, "?"
        self.heard.append((event.type, role, name, event.detail1))

    def since(self, mark):
        pump()
        return self.heard[mark:]


class Program:
    def __init__(self):
        env = dict(os.environ, USER=USER, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([EXE], env=env)
        STARTED.append(self.process)
        self.app = wait_for(lambda: application(self.process.pid),
                            "the program in the accessibility tree")
        # A frame named by its caption, as screen readers expect of a window.
        self.window = wait_for(lambda: find(self.app, FRAME, "Quillmark "),
                               "the window: a frame named 'Quillmark '")
        self.toggle = find(self.window, CHECK_BOX, "Fix Steam")
        self.exit = find(self.window, PUSH_BUTTON, "Exit")
        check(self.toggle is not None and self.exit is not None,
              "the window shows 'Fix Steam' and 'Exit'")
        self.xid = wait_for(self._xid, "the X window")
        wait_for(lambda: states(self.toggle).contains(pyatspi.STATE_SHOWING), "the toggle shown")

    def _xid(self):
        out = run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "^Quillmark $"],
                  timeout=5, capture_output=True, text=True).stdout
        ids = out.split()
        return ids[0] if ids else None

    def click(self, accessible, times=1):
        """Left clicks, as fast as they come, at the middle of what the
        accessibility tree says it covers."""
        click_at(middle(accessible), times)

    def _shown_message(self):
        """The modal message on screen, if there is one."""
        for role in (ALERT, DIALOG):
            box = find(self.app, role)
            if box is not None and states(box).contains(pyatspi.STATE_SHOWING):
                return box
        return None

    def message(self):
        """The texts of the modal message now shown, and its buttons, once it
        is the active window: keys pressed before then go elsewhere."""
        def probe():
            box = self._shown_message()
            if box is None or not states(box).contains(pyatspi.STATE_ACTIVE):
                return None
            texts = labels(box)
            buttons = find_all(box, PUSH_BUTTON)
            return (texts, buttons) if texts and buttons else None
        return wait_for(probe, "a modal message")

    def no_message(self):
        wait_for(lambda: self._shown_message() is None, "the message to close")

    def ended(self, what):
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError(what + ": the program did not end")
        check(status == 0, what + ": the program ended with status 0 (got %d)" % status)


def middle(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click_at(point, times=1):
    # mousemove --sync waits for the pointer to move, which one already there
    # never does (xdotool gives up after 15 s).
    here = dict(line.split("=") for line in xdotool("getmouselocation", "--shell").split())
    move = [] if (int(here["X"]), int(here["Y"])) == point else \
        ["mousemove", "--sync", str(point[0]), str(point[1])]
    xdotool(*move, "click", "--repeat", str(times), "--delay", "0", "1")


def frame_corner(xid):
    info = run(["xwininfo", "-id", xid], timeout=5, capture_output=True, text=True).stdout
    absolute = {}
    for line in info.splitlines():
        line = line.strip()
        if line.startswith("Absolute upper-left X:"):
            absolute["x"] = int(line.split(":")[1])
        if line.startswith("Absolute upper-left Y:"):
            absolute["y"] = int(line.split(":")[1])
    extents = run(["xprop", "-id", xid, "_NET_FRAME_EXTENTS"], timeout=5,
                  capture_output=True, text=True).stdout
    if "=" not in extents:
        return None  # not framed yet
    left, _right, top, _bottom = (int(v) for v in extents.split("=")[1].split(","))
    return absolute["x"] - left, absolute["y"] - top


def panel(height):
    """A panel along the top of the screen, as desktops have: the window
    manager leaves its strip out of the work area. Placement takes the
    screen's full area all the same."""
    process = subprocess.Popen(["xmessage", "-geometry", "800x30+0+0", "panel"],
                               stderr=subprocess.DEVNULL)
    STARTED.append(process)
    xid = wait_for(lambda: run(["xdotool", "search", "--class", "xmessage"], timeout=5,
                               capture_output=True, text=True).stdout.split(),
                   "the panel's window")[0]
    strut = "0,0,%d,0,0,0,0,0,0,799,0,0" % height
    run(["xprop", "-id", xid, "-f", "_NET_WM_STRUT_PARTIAL", "32c",
         "-set", "_NET_WM_STRUT_PARTIAL", strut], check=True)
    wanted = "0, %d, 800, %d" % (height, 600 - height)

    def work_area():
        out = run(["xprop", "-root", "_NET_WORKAREA"], timeout=5, capture_output=True,
                  text=True).stdout
        return out.partition("= ")[2].startswith(wanted)
    wait_for(work_area, "a work area of (%s) beside the panel" % wanted)


def toggle_heard_first(heard, pressed):
    """The toggle's new state reaches the screen reader before the message."""
    print("  heard, in order:")
    for kind, role, name, value in heard:
        print("    %s  %s %r  %d" % (kind, role_name(role) if role else "?", name, value))
    toggle = [i for i, (kind, role, name, value) in enumerate(heard)
              if kind == "object:state-changed:checked" and name == "Fix Steam"
              and value == int(pressed)]
    message = [i for i, (kind, role, name, value) in enumerate(heard) if role == ALERT]
    check(toggle and message, "the toggle's new state and the message were both announced")
    check(toggle[0] < message[0], "the toggle's new state (%s) is announced before the message"
          % ("pressed" if pressed else "released"))


def repair_with_mouse_and_keyboard():
    write(TARGET)
    sibling = os.path.dirname(TARGET) + "/config.vdf"
    write(sibling)
    other = "/Users/bob" + HOME_FILE
    write(other)

    panel(100)
    program = Program()
    corner = wait_for(lambda: frame_corner(program.xid), "the window's frame")
    check(corner == (299, 203), "the window's frame starts at (299, 203) on the 800 x 600 screen,"
          " a panel's strip included (got %s)" % (corner,))
    icon = run(["xprop", "-id", program.xid, "_NET_WM_ICON"], capture_output=True,
               text=True).stdout
    check("Icon (200 x 150)" in icon, "the window carries the 200 x 150 icon")
    check(states(program.toggle).contains(pyatspi.STATE_FOCUSED), "the toggle has the focus")
    check(not states(program.toggle).contains(pyatspi.STATE_CHECKED), "the toggle starts released")
    check(os.path.exists(TARGET), "showing the window removed nothing")
    # What a screen reader gives as each button's help, before any click.
    for button in (program.toggle, program.exit):
        print("  %r is described as %r" % (button.name, button.description))
    check(program.toggle.description == TOGGLE_HELP, "the toggle says what it does to Steam")
    check(program.exit.description == "Quits Quillmark.", "Exit says that it quits Quillmark")

    # Mouse: press the toggle in, read the message, press OK.
    mark = len(ANNOUNCEMENTS.heard)
    program.click(program.toggle)
    texts, buttons = program.message()
    toggle_heard_first(ANNOUNCEMENTS.since(mark), pressed=True)
    check(texts == [FIXED], "the message reads %r" % texts)
    check([b.name for b in buttons] == ["OK"], "the message has a single OK button")
    check(not os.path.lexists(TARGET), "the registry file is gone")
    check(os.path.exists(sibling) and os.path.exists(other), "nothing else was removed")
    program.click(buttons[0])
    program.no_message()
    check(states(program.toggle).contains(pyatspi.STATE_CHECKED), "the toggle stays pressed in")

    # Keyboard: Space on the focused toggle releases it and repairs again.
    mark = len(ANNOUNCEMENTS.heard)
    xdotool("key", "--window", program.xid, "space")
    texts, buttons = program.message()
    toggle_heard_first(ANNOUNCEMENTS.since(mark), pressed=False)
    check(texts == [NOTHING], "the message reads %r" % texts)
    xdotool("key", "Return")
    program.no_message()
    check(not states(program.toggle).contains(pyatspi.STATE_CHECKED), "the toggle is released")

    # The client wrote the file again: the next flip removes it again.
    write(TARGET)
    program.click(program.toggle)
    texts, buttons = program.message()
    check(texts == [FIXED], "a rewritten file is removed again")
    # By mouse: a key is held back while a screen reader may still claim it,
    # and one the program ends on before it is let through is never freed.
    program.click(buttons[0])
    program.no_message()

    program.click(program.exit)
    program.ended("Exit")
    check(os.path.exists(sibling) and os.path.exists(other), "nothing else was removed at all")


def double_click():
    """Two clicks that arrive together: the first change's message takes the
    second, so there is one change, one repair and one message."""
    write(TARGET)
    program = Program()
    # A busy machine: both clicks wait in the program's input until it runs.
    toggle = middle(program.toggle)
    program.process.send_signal(signal.SIGSTOP)
    try:
        click_at(toggle, times=2)
    finally:
        program.process.send_signal(signal.SIGCONT)
    texts, buttons = program.message()
    check(texts == [FIXED], "one message, which reads %r" % texts)
    check(states(program.toggle).contains(pyatspi.STATE_CHECKED),
          "the toggle is pressed in while it shows")
    program.click(buttons[0])
    program.no_message()
    check(states(program.toggle).contains(pyatspi.STATE_CHECKED),
          "the toggle stays pressed in after OK")
    # A second message left open would keep Exit from being clicked.
    program.click(program.exit)
    program.ended("Exit after a double click")


def answered_while_up(program, action):
    """The action's reply comes while the message it met, or brought up, is
    still shown: it was answered, not carried out inside the call, which
    would hold the reply until the message is dismissed."""
    action.wait("the reply to %s while the message is up" % action.what)
    check(program._shown_message() is not None,
          "%s is answered while the message is still up" % action.what)


def assistive_technology():
    """An action over the accessibility bus, as a screen reader, switch control
    or voice control sends it: answered at once, then one change, one repair
    and one message, as for a click; while the message is up, actions on the
    window change nothing, then or after OK."""
    write(TARGET)
    program = Program()
    mark = len(ANNOUNCEMENTS.heard)
    toggled = Action(program.toggle, "Toggle")
    texts, buttons = program.message()
    answered_while_up(program, toggled)
    toggle_heard_first(ANNOUNCEMENTS.since(mark), pressed=True)
    check(texts == [FIXED], "one change, one repair: the message reads %r" % texts)
    check(not os.path.lexists(TARGET), "the registry file is gone")
    check(states(program.toggle).contains(pyatspi.STATE_CHECKED), "the toggle is pressed in")

    # Written again, so that a second repair would show.
    write(TARGET)
    for accessible, action in ((program.toggle, "Toggle"), (program.toggle, "Press"),
                               (program.exit, "SetFocus"), (program.exit, "Press")):
        answered_while_up(program, Action(accessible, action))

    def unchanged(when):
        # Each query is taken after the actions sent before it.
        check(states(program.toggle).contains(pyatspi.STATE_CHECKED),
              when + ": the toggle is still pressed in")
        check(os.path.exists(TARGET), when + ": no second repair ran")
        check(program.process.poll() is None, when + ": Exit did not act")
        shown = [name for kind, role, name, value in ANNOUNCEMENTS.since(mark)
                 if kind == "window:activate" and role == ALERT]
        check(len(shown) == 1, when + ": one message was shown in all (%d)" % len(shown))

    check(program.message()[0] == [FIXED], "the first message is still the one shown")
    unchanged("with the message up")
    program.click(buttons[0])
    program.no_message()
    unchanged("after OK")
    # The window is active again, and its focus back, only once the window
    # manager has handed the activation back after the message.
    wait_for(lambda: states(program.toggle).contains(pyatspi.STATE_FOCUSED),
             "the focus back on the toggle after OK")
    check(not states(program.exit).contains(pyatspi.STATE_FOCUSED),
          "after OK, the focus is back on the toggle, not on Exit")

    pressed = Action(program.toggle, "Press")
    texts, buttons = program.message()
    answered_while_up(program, pressed)
    check(texts == [FIXED], "Press releases the toggle and repairs: %r" % texts)
    check(not states(program.toggle).contains(pyatspi.STATE_CHECKED), "the toggle is released")
    program.click(buttons[0])
    program.no_message()
    do_action(program.exit, "Press")
    program.ended("Exit's Press action")


def steam_running():
    """While the Steam client runs, the file stays and the message says why;
    once it has quit, the next change removes the file. Steam's other
    processes, its IPC server and its web helper, are no client and keep
    nothing from being removed."""
    write(TARGET)
    folder = tempfile.mkdtemp()
    started = {}
    for name in ("steam_osx", "ipcserver", "Steam Helper"):
        shutil.copy("/bin/sleep", os.path.join(folder, name))
        started[name] = subprocess.Popen([os.path.join(folder, name), "60"])
    program = Program()

    def change(expected, what):
        program.click(program.toggle)
        texts, buttons = program.message()
        check(texts == [expected], what + ", the message reads %r" % texts)
        program.click(buttons[0])
        program.no_message()

    change(STEAM_RUNNING, "with Steam running")
    check(os.path.exists(TARGET), "the registry file is kept while Steam runs")
    client = started.pop("steam_osx")
    client.kill()
    client.wait()
    change(FIXED, "once Steam has quit, with its IPC server and web helper still running")
    check(not os.path.lexists(TARGET), "and the registry file is gone")
    for helper in started.values():
        helper.kill()
        helper.wait()
    program.click(program.exit)
    program.ended("Exit after Steam quit")
    shutil.rmtree(folder)


def close_button():
    program = Program()
    run(["wmctrl", "-i", "-c", program.xid], check=True)
    program.ended("the close button")


def quit_request():
    program = Program()
    program.click(program.toggle)
    program.message()
    # Even with the message open, SIGTERM ends the program normally.
    program.process.send_signal(signal.SIGTERM)
    program.ended("SIGTERM with a message open")


if __name__ == "__main__":
    require_private_users("e2e")
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before the program looks for it
    ANNOUNCEMENTS = Announcements()
    repair_with_mouse_and_keyboard()
    double_click()
    assistive_technology()
    steam_running()
    close_button()
    quit_request()
    print("e2e: all checks passed")
