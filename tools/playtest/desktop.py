"""Runs the real game on a virtual display, with a real pointer and SDL's disk audio driver."""

import array
import contextlib
import os
import pathlib
import struct
import subprocess
import tempfile
import time

BYTES_A_SECOND = 44100 * 4
PATIENCE = 120


def wait_for(condition, what):
    give_up = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > give_up:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.01)
    return result


class Desktop(contextlib.ExitStack):
    """The game, running in a home folder of its own on a screen of its own."""

    def __init__(self, width, height, **environment):
        super().__init__()
        self.size = width, height
        self.home = pathlib.Path(self.enter_context(tempfile.TemporaryDirectory()))
        (self.home / "Documents/tefo").mkdir(parents=True)
        server = self.enter_context(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", self.home],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        self.callback(server.terminate)
        self.environment = {
            "PATH": os.environ["PATH"], "HOME": str(self.home), "DISPLAY": ":" + server.stdout.readline().decode().strip(),
            "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.home / "sound.raw"),
            # The display's own libraries keep their memory to the end.
            "ASAN_OPTIONS": "detect_leaks=0", **environment}

    def start(self, program):
        self.game = self.enter_context(
            subprocess.Popen([program], cwd="/", env=self.environment, stderr=subprocess.PIPE, text=True))
        self.callback(self.game.kill)
        wait_for(lambda: self.pixel((960, 1070)) != (0, 0, 0), "the first picture")

    def on_screen(self, point):
        scale = min(self.size[0] / 1920, self.size[1] / 1080)
        return [round(side / 2 + (at - middle) * scale) for at, side, middle in zip(point, self.size, (960, 540))]

    def pixel(self, point):
        x, y = self.on_screen(point)
        with open(self.home / "Xvfb_screen0", "rb") as screen:
            header = struct.unpack(">25I", screen.read(100))
            screen.seek(header[0] + header[19] * 12 + y * header[12] + x * 4)
            return tuple(screen.read(3))

    def still_pixel(self, point, seconds=1):
        """The colour at a point once it has not changed for that long, as when what comes in has come to rest."""
        def settled():
            before = self.pixel(point)
            time.sleep(seconds)
            return before if self.pixel(point) == before else None
        return wait_for(settled, "the screen to come to rest")

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", *map(str, self.on_screen(point)), "click", "1"],
                       env=self.environment, check=True)

    def click_until(self, point, condition, what):
        def clicked():
            self.click(point)
            time.sleep(0.7)
            return condition()
        wait_for(clicked, what)

    def loudest(self, seconds):
        """The peak of what is played from now on for that long."""
        sound = self.home / "sound.raw"
        start = sound.stat().st_size // 4 * 4
        length = int(seconds * BYTES_A_SECOND) // 4 * 4
        wait_for(lambda: sound.stat().st_size >= start + length, "sound")
        return max(map(abs, array.array("h", sound.read_bytes()[start:start + length])))
