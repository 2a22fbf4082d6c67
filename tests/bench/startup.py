# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
"""Start-up cost of quillmark against a bare Qt window built the same way:
time from starting the executable to its main window being mapped, and the
peak memory (VmHWM) at that moment, in English, in German (its own
translation and Qt's loaded), in Arabic (from right to left, with its own
font) and in Thai (a font of its own too, and no Qt translation). The two
programs alternate, so that whatever else the machine does falls on both
alike.

    startup.py QUILLMARK BARE_WINDOW [RUNS]    (under tests/private-desktop --no-wm)"""

import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

programs = {"quillmark": sys.argv[1], "bare window": sys.argv[2]}
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 41

screen = display.Display()
root = screen.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
screen.sync()
env = {}


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_start(path):
    while screen.pending_events():
        screen.next_event()
    start = time.perf_counter()
    process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL)
    try:
        while True:
            event = screen.next_event()  # blocks until the X server says something
            if event.type != X.MapNotify or event.override:
                continue
            if event.window.get_wm_name() == "Quillmark ":
                elapsed = time.perf_counter() - start
                return elapsed, peak_kib(process.pid)
    finally:
        process.terminate()
        process.wait()


def compare(language):
    env.clear()
    env.update(os.environ, USER="benchuser", QT_QPA_PLATFORM="xcb", LANG=language)
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    results = {name: {"ms": [], "kib": []} for name in programs}
    one_start(programs["quillmark"])  # warm the caches once before measuring
    for run in range(runs):
        order = list(programs) if run % 2 == 0 else list(reversed(programs))
        for name in order:
            elapsed, kib = one_start(programs[name])
            results[name]["ms"].append(elapsed * 1000)
            results[name]["kib"].append(kib)

    print(f"start-up to a mapped window, LANG={language}, {runs} runs each, alternating")
    medians = {}
    for name in programs:
        ms = statistics.median(results[name]["ms"])
        kib = statistics.median(results[name]["kib"])
        medians[name] = (ms, kib)
        print(f"  {name:12s} median {ms:7.1f} ms   peak memory (VmHWM) median {kib / 1024:6.1f} MiB"
              f"   (time {min(results[name]['ms']):.1f}..{max(results[name]['ms']):.1f} ms)")
    time_ratio = medians["quillmark"][0] / medians["bare window"][0]
    memory_ratio = medians["quillmark"][1] / medians["bare window"][1]
    print(f"  ratio quillmark / bare window: time {time_ratio:.3f}, memory {memory_ratio:.3f}"
          f"   (goal: both at most 1.05)")


for language in ("C.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "th_TH.UTF-8"):
    compare(language)
