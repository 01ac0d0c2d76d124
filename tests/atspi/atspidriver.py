"""Drives the larderly program through the accessibility bus (AT-SPI), as a
screen reader would: it starts the program on a private X server and a private
accessibility bus, finds controls by role and name, and presses them by their
accessible actions.

Run a test under its own session bus (ctest does):
    dbus-run-session -- /usr/bin/python3 some_atspitest.py path/to/larderly

Every check waits: it polls the tree until its condition holds or its deadline
passes (a single read can catch the program between two states, a tab being
torn down); the deadlines stretch with LARDERLY_ATSPI_TIME_SCALE on a slow
machine. A press is sent once: when its reply comes late (the program is busy
doing what was asked), the state it causes confirms it, it is never sent again.

What a screen reader hears comes with the events the program sends: a drive
notes where it stands (`mark()`) and waits for the event it expects after that
(`wait_event`): the focus moving to an object, an object coming into view.
"""

import collections
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCALE = float(os.environ.get("LARDERLY_ATSPI_TIME_SCALE", "1"))


class DriveError(AssertionError):
    pass


# Qt's warnings that a program's log must not hold after a drive: an item
# asked to leave the Tab chain while it still held the focus.
QT_FAULTS = ("Cannot set activeFocusOnTab to false",)


# One event from the program, with what its object was when it came: `kind` is
# "focus" (the focus moved to it) or "showing" (it came into view).
Event = collections.namedtuple("Event", "kind role name")


class ProgramExited(DriveError):
    """Waiting on is pointless: the program is gone."""


def _late_reply(error):
    """Whether a failed call on the bus only lacks its answer: the program got
    it and is still busy with it."""
    text = str(error)
    return any(mark in text for mark in ("NoReply", "Did not receive a reply", "Timeout", "timed out", "Timed out"))


def wait_for(condition, what, timeout=60.0, interval=0.05):
    """Polls `condition` until it answers something true, and answers that;
    fails with `what` once `timeout` seconds (scaled) have passed."""
    deadline = time.monotonic() + timeout * SCALE
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except ProgramExited:
            raise
        except Exception as error:  # the tree can change under a walk
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise DriveError(f"timed out waiting for {what}{detail}")
        time.sleep(interval)


def _takes_clients(display):
    """Whether a client connects to the X server on `display` now."""
    env = {**os.environ, "DISPLAY": display}
    return subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode == 0


def _start_x_server(scratch):
    """A private X server on a free display, chosen by the server itself, that
    a client has reached: a server that named its display and took nobody (seen
    under heavy load, with many servers starting and ending side by side) is
    replaced, so the program never starts without a display. It keeps
    its state as the last client leaves (-noreset): the check's own client
    leaving must not reset it under the program that is starting."""
    log = open(os.path.join(scratch, "xvfb.log"), "a")
    for _ in range(3):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x900x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if number:
            try:
                wait_for(lambda: _takes_clients(":" + number), f"a client on display :{number}", timeout=10)
                return server, ":" + number
            except DriveError:
                pass
        server.kill()
        server.wait()
    raise DriveError("the X server did not start")


def completed_profile():
    """A stored profile whose onboarding is done: the program starts in the tab shell."""
    return {"user_profile_v1": json.dumps({"onboardingComplete": True})}


def cooking(recipe_ids):
    """The completed profile and a stored cook session of those recipes, just
    started, nothing done: the shell offers "Resume cooking"."""
    prefs = completed_profile()
    prefs["cook_session_v1"] = json.dumps({
        "recipeIds": recipe_ids, "strategy": "classic", "startedAt": int(time.time() * 1000),
        "completedSteps": [], "activeTimers": {}})
    return prefs


class App:
    """The larderly program with fresh home and data folders, seen through AT-SPI."""

    def __init__(self, program, preferences=None, environment=None):
        self.program = program
        self.preferences = preferences
        self.environment = environment or {}
        self.scratch = None
        self.processes = []
        self.process = None
        self.root = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, exc_type, *exc):
        # Read before stop() removes the log with the scratch folder.
        faults = self.qt_faults() if exc_type is None else []
        self.stop()
        if faults:
            raise DriveError("the program warned: " + " | ".join(faults))
        return False

    def qt_faults(self):
        """The lines of the program's log with a warning of Qt's that tells a
        fault of ours, which a drive must not leave."""
        try:
            with open(os.path.join(self.scratch, "app.log")) as f:
                return [line.strip() for line in f if any(fault in line for fault in QT_FAULTS)]
        except OSError:
            return []

    def _environment(self, display):
        home = os.path.join(self.scratch, "home")
        env = dict(os.environ)
        env.update({
            "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.scratch, "runtime"),
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        env.pop("WAYLAND_DISPLAY", None)
        env.update(self.environment)
        # libxkbcommon-x11 hands strndup names that are not terminated within the
        # length it gives; the sanitizer's strndup check reports that as an overflow.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":intercept_strndup=0"
        for folder in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            os.makedirs(env[folder], exist_ok=True)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        if self.preferences is not None:
            # Where the program keeps its preferences (organisation and program name "larderly").
            data = os.path.join(env["XDG_DATA_HOME"], "larderly", "larderly")
            os.makedirs(data, exist_ok=True)
            with open(os.path.join(data, "preferences.json"), "w") as out:
                json.dump(self.preferences, out)
        return env

    def start(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise DriveError("run under a private session bus (dbus-run-session)")
        self.scratch = tempfile.mkdtemp(prefix="larderly-atspi-")
        x_server, display = _start_x_server(self.scratch)
        self.display = display
        self.processes.append(x_server)
        env = self._environment(display)
        os.environ.update({k: env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR")})
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(bus)
        self.process = subprocess.Popen([self.program], env=env, stdout=open(os.path.join(self.scratch, "app.log"), "w"),
                                        stderr=subprocess.STDOUT)
        self.processes.append(self.process)
        import pyatspi  # after the accessibility bus is up
        from gi.repository import Atspi

        # A call on the bus (an action, a read) waits this long for the program's
        # answer. The library's own 0.8 s is too short for the sanitised build on
        # a busy machine, where a first tab switch builds the tab's whole screen
        # before it answers; a program that does not answer still fails the wait.
        Atspi.set_timeout(int(10000 * SCALE), int(60000 * SCALE))
        self.pyatspi = pyatspi
        self.root = wait_for(self._find_app, "the program on the accessibility bus", timeout=60)
        self._listen(Atspi)
        self._focus_window()

    def _xdotool(self, *args, check=True):
        env = {**os.environ, "DISPLAY": self.display}
        return subprocess.run(["xdotool", *args], env=env, check=check, capture_output=True, text=True)

    def _focus_window(self):
        """Gives the program's window the keyboard, as a window manager gives
        it to the window a user works in (there is none here): the window is
        active, so the control a press or Tab reaches holds the focus."""
        def window():
            found = self._xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
            ids = found.stdout.split()
            return ids[0] if ids else None
        self.window_id = wait_for(window, "the program's window on the X server")
        self._xdotool("windowfocus", "--sync", self.window_id)

    def _find_app(self):
        if self.process.poll() is not None:
            raise ProgramExited(f"the program exited with {self.process.returncode}:\n{self.log()}")
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        return None

    def _listen(self, Atspi):
        """Notes the events a screen reader acts on: the focus moving, and
        objects coming into view (a notification is read out as it does)."""
        self.events = []

        def note(event):
            try:
                source = event.source
                if source is None or source.get_process_id() != self.process.pid:
                    return
                if event.type.startswith("focus"):
                    kind = "focus"
                elif event.type == "object:state-changed:showing" and event.detail1:
                    kind = "showing"
                else:
                    return
                self.events.append(Event(kind, source.get_role(), source.get_name()))
            except Exception:  # the object went before it was read
                pass

        self._listener = Atspi.EventListener.new(note)
        for kind in ("focus:", "object:state-changed:showing"):
            self._listener.register(kind)

    def _pump(self):
        """Takes in the events that have arrived."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def mark(self):
        """Where the events stand now: `wait_event` looks at those after it."""
        self._pump()
        return len(self.events)

    def wait_event(self, kind, role=None, name=None, since=0, timeout=60.0):
        """Waits for an event of that kind ("focus" or "showing") on an object
        with that role and name (None: any) after the mark `since`; answers it."""
        def seen():
            self._pump()
            return next((e for e in self.events[since:] if e.kind == kind and (role is None or e.role == role)
                         and (name is None or e.name == name)), None)
        what = f"a {kind} event on {self.pyatspi.Role(role) if role is not None else 'anything'} named {name!r}"
        return wait_for(seen, what, timeout)

    def wait_focus_event(self, role, name=None, since=0, timeout=60.0):
        """Waits for a focus event on an object with that role and name (None:
        any) after the mark `since`, where the focus stays; answers the event."""
        event = self.wait_event("focus", role, name, since, timeout)
        self.wait_focused(role, event.name, timeout)
        return event

    def wait_arrival(self, since, heading=None, timeout=60.0):
        """Waits for a page to announce itself after the mark `since`: a focus
        event on a heading (that one, or any), where the focus stays; answers
        the heading's name."""
        return self.wait_focus_event(self.pyatspi.ROLE_HEADING, heading, since, timeout).name

    def log(self):
        try:
            with open(os.path.join(self.scratch, "app.log")) as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        if self.scratch:
            shutil.rmtree(self.scratch, ignore_errors=True)

    # --- finding --------------------------------------------------------------
    def find_all(self, role=None, name=None, showing=True):
        """Every shown accessible object with that role (a pyatspi ROLE_*) and name;
        with `showing` false, also those out of sight (Qt reports an item scrolled
        out of its view as neither showing nor visible)."""
        if self.process.poll() is not None:
            raise ProgramExited(f"the program exited with {self.process.returncode}:\n{self.log()}")
        self.root.clearCache()
        found = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                # Hidden objects and everything under them are skipped: fewer
                # round trips over the bus on a busy machine.
                if child is None or (showing and not child.getState().contains(self.pyatspi.STATE_SHOWING)):
                    continue
                if (role is None or child.getRole() == role) and (name is None or child.name == name):
                    found.append(child)
                walk(child)

        walk(self.root)
        return found

    def find(self, role=None, name=None, timeout=60.0, showing=True):
        """The one shown object with that role and name, waited for (see find_all)."""
        what = f"{self.pyatspi.Role(role) if role is not None else 'anything'} named {name!r}"

        def one():
            matches = self.find_all(role, name, showing)
            if len(matches) > 1:
                raise DriveError(f"{len(matches)} objects match {what}")
            return matches[0] if matches else None

        return wait_for(one, what, timeout)

    def wait_gone(self, role=None, name=None, timeout=60.0):
        wait_for(lambda: not self.find_all(role, name), f"no {name!r} any more", timeout)

    # Conditions for `wait_for` and for confirming a press.
    def shown(self, role, name=None):
        """An object with that role and name is shown."""
        return lambda: self.find_all(role, name)

    def gone(self, role, name=None):
        """No object with that role and name is shown."""
        return lambda: not self.find_all(role, name)

    def checked(self, role, name):
        """An object with that role and name is shown checked."""
        return lambda: any(self.has_state(item, self.pyatspi.STATE_CHECKED) for item in self.find_all(role, name))

    def selected(self, role, name):
        """An object with that role and name is shown selected."""
        return lambda: any(self.has_state(item, self.pyatspi.STATE_SELECTED) for item in self.find_all(role, name))

    def only_tab_selected(self, label):
        """Of the shown page tabs, the one with that label alone reads as selected."""
        def only_it():
            at = self.pyatspi
            return [t.name for t in self.find_all(at.ROLE_PAGE_TAB) if self.has_state(t, at.STATE_SELECTED)] == [label]
        return only_it

    def focused(self):
        """The shown object that holds the keyboard focus, or None."""
        found = [item for item in self.find_all() if self.has_state(item, self.pyatspi.STATE_FOCUSED)]
        return found[-1] if found else None

    def wait_focused(self, role, name, timeout=60.0):
        """Waits until the focus is on the object with that role and name, and answers it."""
        def on_it():
            item = self.focused()
            return item if item is not None and item.getRole() == role and item.name == name else None
        return wait_for(on_it, f"the focus on {name!r}", timeout)

    def outside_layer(self, layer):
        """What is on the bus, shown or not, besides the layer `layer` and its
        scrim (named "Close"), the window's frame and the panes that hold them
        apart, and the app's announcements, which stay above every layer: what
        a screen reader could still reach behind the layer. Each as "role 'name'"."""
        at = self.pyatspi
        told = self.find_all(at.ROLE_NOTIFICATION, showing=False)
        return [f"{node.getRoleName()} {node.name!r}" for node in self.find_all(showing=False)
                if not self.is_within(node, layer) and node.name != "Close"
                and not any(self.is_within(node, notification) for notification in told)
                and node.getRole() not in (at.ROLE_FRAME, at.ROLE_FILLER, at.ROLE_PANEL)]

    def check_layer_alone(self, layer, behind):
        """Waits until nothing but `layer` is on the bus (`behind` says what lay
        under it, for the message), then checks every object of the layer has a name."""
        try:
            wait_for(lambda: not self.outside_layer(layer), f"nothing of {behind} on the bus", timeout=20)
        except DriveError as error:
            raise DriveError(f"{error}: {self.outside_layer(layer)}") from None
        unnamed = [node.getRoleName() for node in self.find_all(showing=False)
                   if self.is_within(node, layer) and not node.name and node != layer]
        if unnamed:
            raise DriveError(f"objects of the dialog without a name: {unnamed}")

    def is_within(self, accessible, ancestor):
        """Whether `accessible` is `ancestor` or lies under it."""
        node = accessible
        while node is not None:
            if node == ancestor:
                return True
            node = node.parent
        return False

    # --- acting ---------------------------------------------------------------
    def actions_of(self, accessible):
        actions = accessible.queryAction()
        return actions, [actions.getName(i) for i in range(actions.nActions)]

    def press(self, accessible, action="Press", then=None, what=None, timeout=60.0):
        """Does the object's accessible action of that name, once. A reply that
        comes late is no failure (the program got the press and is busy with
        it): `then`, a condition, confirms that the press took, and is waited
        for in any case; its answer is the answer."""
        from gi.repository import GLib
        actions, names = self.actions_of(accessible)
        if action not in names:
            raise DriveError(f"{accessible.name!r} offers {names}, not {action!r}")
        label = accessible.name
        try:
            if not actions.doAction(names.index(action)):
                raise DriveError(f"{label!r} refused {action!r}")
        except GLib.GError as error:
            if not _late_reply(error):
                raise
        if then is not None:
            return wait_for(then, what or f"what pressing {label!r} does", timeout)
        return None

    def act(self, role, name, then=None, what=None, timeout=60.0):
        """Finds the object and presses it ("Toggle" where it offers it, else
        "Press"), confirmed by `then` as with `press`."""
        item = self.find(role, name, timeout=timeout)
        # A control that has just appeared may not offer its actions yet.
        names = wait_for(lambda: self.actions_of(item)[1], f"the actions of {name!r}", timeout)
        self.press(item, "Toggle" if "Toggle" in names else "Press", then, what, timeout)
        return item

    def key(self, name):
        """Presses a key (an xdotool key name: "Tab", "shift+Tab", "Escape") on
        the X server's keyboard, into the program's window."""
        self._xdotool("windowfocus", "--sync", self.window_id)
        self._xdotool("key", name)

    def walk(self, key, count):
        """Presses the key ("Tab", "shift+Tab") `count` times, each once the
        focus has come to rest after the one before; answers the controls it
        lands on, each as "role 'name'"."""
        met = []
        for _ in range(count):
            mark = self.mark()
            self.key(key)
            event = self.wait_event("focus", since=mark, timeout=20)
            landed = self.wait_focused(event.role, event.name, timeout=20)
            met.append(f"{landed.getRoleName()} {landed.name!r}")
        return met

    def type_text(self, accessible, text):
        """Writes the text into an editable field: through its editable-text
        interface where it has one (Qt Quick's fields have none), else typed on
        the X server's keyboard into it once it holds the focus."""
        try:
            editable = accessible.queryEditableText()
        except NotImplementedError:
            editable = None
        if editable is not None and editable.setTextContents(text):
            return
        from gi.repository import GLib
        name = accessible.name
        try:
            if not accessible.queryComponent().grabFocus():
                raise DriveError(f"{name!r} did not take the focus")
        except GLib.GError as error:
            if not _late_reply(error):
                raise
        # The field moves as it takes the focus (it is scrolled into view): it
        # is found again once it holds the focus.
        field = wait_for(lambda: next((f for f in self.find_all(accessible.getRole(), name)
                                       if self.has_state(f, self.pyatspi.STATE_FOCUSED)), None),
                         f"{name!r} focused")
        self._xdotool("windowfocus", "--sync", self.window_id)
        self._xdotool("type", "--delay", "5", text)
        return field

    def has_state(self, accessible, state):
        return accessible.getState().contains(state)


def main(test, argv):
    """Runs `test(program)` and reports like a test program: 0 when it passes."""
    if len(argv) < 2:
        print(f"usage: {argv[0]} path/to/larderly", file=sys.stderr)
        return 2
    try:
        test(argv[1])
    except DriveError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    print("PASS")
    return 0
