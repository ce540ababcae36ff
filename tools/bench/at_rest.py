#!/usr/bin/env python3
"""Measures what screens at rest cost at 1920x1080: the share of a core and the frames a second, with OpenGL drawn
in software and with the game's own software canvas, on all cores and on two.

Usage: at_rest.py <build folder> [--two-cores 0,1] [--cores LIST] [--runs N] [--prefix old-] [--only WORD]

Each line runs tefo-bench's at_rest_in_the_window benchmarks (a still picture, the title, a talk in the homestead
and the market street, each left alone once it has come to rest), then the real game on its title, whose share of a
core is read from the kernel. The machine's load is printed beside each line, as other work skews the figures.
"""

import argparse
import os
import pathlib
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.append(str(pathlib.Path(__file__).resolve().parents[1] / "playtest"))
from desktop import Desktop, wait_for

TITLE_SECONDS = 10
SCALES = {"u": 1e-6, "m": 1e-3, "k": 1e3}
DRAWINGS = {
    "OpenGL in software": {"LIBGL_ALWAYS_SOFTWARE": "1"},
    "OpenGL in software, through the GPU's path": {"LIBGL_ALWAYS_SOFTWARE": "1", "SDL_RENDER_DRIVER": "opengl"},
    "software renderer": {"SDL_RENDER_DRIVER": "software"},
}


def load():
    return os.getloadavg()[0]


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def bench(programs, environment, pinned):
    with Desktop(1920, 1080, SDL_AUDIODRIVER="dummy", **environment) as desktop:
        desktop.environment["XDG_CACHE_HOME"] = os.path.expanduser("~/.cache")
        ran = subprocess.run([*pinned, programs + "bench", "--benchmark_filter=at_rest_in_the_window"],
                             env=desktop.environment, capture_output=True, text=True, check=True)
    found = {}
    for name, counters in re.findall(r"at_rest_in_the_window/(\w+)\S*\s.*?(frames_a_second=.*)", ran.stdout):
        found[name] = {key: float(number) * SCALES.get(scale, 1)
                       for key, number, scale in re.findall(r"(\w+)=([\d.e+-]+)([umk]?)", counters)}
    return found


def title(programs, environment, pinned):
    with Desktop(1920, 1080, SDL_AUDIODRIVER="dummy", **environment) as desktop:
        (desktop.home / "Documents/tefo/language_mode.txt").write_text("en")
        desktop.environment["XDG_CACHE_HOME"] = os.path.expanduser("~/.cache")
        game = subprocess.Popen([*pinned, programs[:-1]], cwd="/", env=desktop.environment, stderr=subprocess.DEVNULL)
        desktop.callback(game.kill)
        wait_for(lambda: desktop.pixel((960, 1070)) != (0, 0, 0), "the first picture")
        time.sleep(4)
        before = cpu_seconds(game.pid)
        time.sleep(TITLE_SECONDS)
        return 100 * (cpu_seconds(game.pid) - before) / TITLE_SECONDS


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("build", type=pathlib.Path)
    options.add_argument("--two-cores", default="0,1")
    options.add_argument("--cores", help="the cores for the runs on all cores, to keep them from other work")
    options.add_argument("--runs", type=int, default=1)
    options.add_argument("--prefix", default="", help="of the programs' names, for a build of another version beside")
    options.add_argument("--only", default="", help="a word of the ways of drawing to measure, such as 'renderer'")
    arguments = options.parse_args()
    programs = str(arguments.build.resolve() / f"{arguments.prefix}tefo-")
    print(f"{'drawing':44} {'cores':>8} {'load':>5}  {'screen':15} {'% of a core':>11} {'frames/s':>8}")
    for _ in range(arguments.runs):
        for drawing, environment in DRAWINGS.items():
            if arguments.only not in drawing:
                continue
            for cores in (arguments.cores, arguments.two_cores):
                pinned = ["taskset", "-c", cores] if cores else []
                at = load()
                for screen, figures in bench(programs, environment, pinned).items():
                    print(f"{drawing:44} {cores or 'all':>8} {at:5.1f}  {screen:15} "
                          f"{figures['percent_of_a_core']:11.2f} {figures['frames_a_second']:8.1f}", flush=True)
                at = load()
                print(f"{drawing:44} {cores or 'all':>8} {at:5.1f}  {'the real title':15} "
                      f"{title(programs, environment, pinned):11.2f} {'':>8}", flush=True)


if __name__ == "__main__":
    main()
