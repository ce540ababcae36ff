#!/usr/bin/env python3
"""Measures the real game at 1920x1080: launch to the first picture, then memory on the title.

Usage: real_window.py <the tefo program>
"""

import os
import pathlib
import statistics
import sys
import time

sys.dont_write_bytecode = True
sys.path.append(str(pathlib.Path(__file__).resolve().parents[1] / "playtest"))
from desktop import Desktop

RUNS = 5


def measure(program):
    with Desktop(1920, 1080, SDL_AUDIODRIVER="dummy") as desktop:
        (desktop.home / "Documents/tefo/language_mode.txt").write_text("en")
        # Mesa compiles its shaders once for each user.
        desktop.environment["XDG_CACHE_HOME"] = os.path.expanduser("~/.cache")
        began = time.monotonic()
        desktop.start(program)
        launch = time.monotonic() - began
        time.sleep(4)
        status = pathlib.Path(f"/proc/{desktop.game.pid}/status").read_text()
        return launch, int(status.split("VmRSS:")[1].split()[0]) / 1024


launches, memories = zip(*(measure(pathlib.Path(sys.argv[1]).resolve()) for _ in range(RUNS)))
print(f"launch to the title's picture: {statistics.median(launches):.2f} s (median of {RUNS})")
print(f"resident on the title: {statistics.median(memories):.0f} MiB")
