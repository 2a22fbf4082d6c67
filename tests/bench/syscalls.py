# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""The repair's cost in system calls: quillmark under strace, one repair
driven with the mouse, then every file call that names the registry file.
Exactly one is wanted: the unlinkat() of the bare name in the folder opened
for it, by its descriptor.

    syscalls.py QUILLMARK    (under tests/private-desktop, which gives a private /Users)"""

import os
import re
import subprocess
import sys
import tempfile

exe = sys.argv[1]
user = "benchuser"
target = f"/Users/{user}/Library/Application Support/Steam/registry.vdf"
os.makedirs(os.path.dirname(target))
with open(target, "w") as f:
    f.write("\"InstallConfigStore\" {}\n")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.split()


with tempfile.TemporaryDirectory() as work:
    log = os.path.join(work, "strace.log")
    env = dict(os.environ, USER=user, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=%file", "-o", log, exe],
                               env=env)
    window = xdotool("search", "--sync", "--name", "^Quillmark $")[0]
    xdotool("mousemove", "--window", window, "53", "172", "click", "1")  # "Fix Steam"
    xdotool("search", "--sync", "--name", "^Quillmark$")  # the message
    xdotool("key", "Return")
    xdotool("mousemove", "--window", window, "149", "172", "click", "1")  # "Exit"
    status = process.wait(timeout=30)
    with open(log) as f:
        calls = [line.strip() for line in f if "registry.vdf" in line]

print("system calls of one repair that name the registry file:")
for call in calls:
    print("  " + call)
removed = not os.path.exists(target)
# The file by its bare name, in the folder held open by its descriptor: never
# by its whole path, which the folder could be swapped under.
good = (len(calls) == 1 and re.fullmatch(r'(\d+ +)?unlinkat\(\d+, "registry\.vdf", 0\) += 0', calls[0])
        is not None and removed)
print(f"  {len(calls)} call(s); file removed: {removed}; exit status {status}; "
      + ("as wanted: one unlink and nothing else" if good else "NOT as wanted"))
sys.exit(0 if good and status == 0 else 1)
