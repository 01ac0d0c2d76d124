"""Runs a command on the renderer users have: a private X server (Xvfb, on a
display it chooses itself, so that runs side by side never meet), platform xcb,
Mesa's software OpenGL, and Qt Quick's threaded render loop, where the scene
graph is drawn on a thread of its own while the UI thread goes on. Offscreen
tests use the basic loop, which draws on the UI thread and so never shows a
race between the two.

    python3 onthreadedrenderer.py program [arguments...]

Answers the command's exit status; the X server goes with it.
"""

import glob
import os
import signal
import subprocess
import sys
import tempfile
import time


def takes_clients(display):
    """Whether a client connects to the X server on `display` within 10 s."""
    env = {**os.environ, "DISPLAY": display}
    deadline = time.monotonic() + 10
    while subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def start_x_server(log):
    """Xvfb writes its display number to the pipe once it takes clients, or
    closes the pipe when it cannot start: the answer comes at once either way.
    A server that named its display and took nobody (seen under heavy load,
    with many servers starting and ending side by side) is replaced. It keeps
    its state as the last client leaves (-noreset): the check's own client
    leaving must not reset it under the program that is starting."""
    for _ in range(3):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if number and takes_clients(":" + number):
            return server, ":" + number
        server.kill()
        server.wait()
    return None, None


def main(command):
    with tempfile.TemporaryFile(mode="w+") as log:
        server, display = start_x_server(log)
        if server is None:
            log.seek(0)
            sys.stderr.write("the X server did not start:\n" + log.read())
            return 1
        env = dict(os.environ)
        env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QSG_RENDER_LOOP": "threaded",
            # Xvfb has no graphics device: Mesa draws on the processor.
            "LIBGL_ALWAYS_SOFTWARE": "1",
            # The threaded loop steps its animation clock by the screen's
            # refresh interval each frame, trusting the display to hold frames
            # to that rate; Xvfb holds none, so the clock runs ahead of the
            # wall clock. Tests read this and check durations against the
            # wall clock only where it keeps time (TestHelpers).
            "LARDERLY_UNPACED_FRAMES": "1",
        })
        env.pop("WAYLAND_DISPLAY", None)
        if "ASAN_OPTIONS" in env:
            # libxkbcommon-x11 hands strndup names that are not terminated within
            # the length it gives; the sanitizer's strndup check calls that an overflow.
            env["ASAN_OPTIONS"] += ":intercept_strndup=0"
            # Mesa unloads its software driver at exit, before the leak check:
            # what the driver still held would be reported, from a module that
            # can no longer be named (so not suppressed). Loaded ahead, it stays.
            driver = glob.glob("/usr/lib/*/dri/swrast_dri.so")
            if driver:
                env["LD_PRELOAD"] = " ".join(filter(None, [env.get("LD_PRELOAD"), driver[0]]))
                env["ASAN_OPTIONS"] += ":verify_asan_link_order=0"
        try:
            program = subprocess.Popen(command, env=env)
            # ctest ends a test that runs too long: the program goes with the server.
            signal.signal(signal.SIGTERM, lambda *_: program.terminate())
            status = program.wait()
        finally:
            server.terminate()
            server.wait()
        # A signal is reported as the shell does, so ctest counts it as a failure.
        return status if status >= 0 else 128 - status


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
