"""A real X desktop for a buyer's road: Xvfb, the openbox window manager
(focus and stacking as on a desktop), a private session bus with the
accessibility bus, and the program's windows and controls as a person
meets them.

Controls are found through the accessibility tree (AT-SPI) by their role
and visible name (a button's caption, a field's label, an icon button's
tooltip), inside the window of a given title; the tree gives each
control's place on the screen, so a click lands where a person would
click, whatever the layout or the window's place. Before each click the
harness asks the window manager which window is on top at that point and
refuses to click through another window: a screen that opens behind its
opener fails its step instead of passing by luck. Keys go to the window
that has the focus, as typed on a keyboard, and a typed field is read back
through the tree, so a window that takes no input fails too.

Nothing waits a fixed time: every step polls for the window or control it
needs until it shows or its time runs out. A step that runs out raises
StepFailed naming what it waited for; the road saves a screenshot then.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

XDOTOOL = "/usr/bin/xdotool"
XPROP = "/usr/bin/xprop"
XWININFO = "/usr/bin/xwininfo"
IMPORT = "/usr/bin/import"

# How often a wait looks again; short, so a step goes on as soon as its
# window is there.
POLL_SECONDS = 0.1


class StepFailed(Exception):
    pass


def ends_with_the_road():
    """Run in each started child: it gets SIGTERM when the road's process
    ends, even by SIGKILL (a test runner's timeout), so no X server or
    program outlives the road."""
    import ctypes

    PR_SET_PDEATHSIG = 1
    os.setsid()
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


# Programs whose end stops every wait at once: (name, Popen).
_watched = []


def wait_until(what, probe, timeout):
    """Polls `probe` until it gives something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        for name, process in _watched:
            if process.poll() is not None:
                raise StepFailed("%s ended (exit status %s) while waiting for %s" % (name, process.returncode, what))
        if time.monotonic() > deadline:
            raise StepFailed("waited %.0f s for %s" % (timeout, what))
        time.sleep(POLL_SECONDS)


def settles(probe, timeout):
    """Like wait_until, but says False instead of failing."""
    try:
        return wait_until("", probe, timeout)
    except StepFailed:
        return False


def _plain(text):
    return " ".join((text or "").split())


class Control:
    """One accessible control with the window it sits in."""

    def __init__(self, node, window_title):
        self.node = node
        self.window_title = window_title
        # Named once: the control may be gone by the time a failure tells of it.
        name = _plain(node.name) or _plain(node.description)
        self.name = "%s '%s' in '%s'" % (node.getRoleName(), name, window_title)

    def label(self):
        return self.name

    def box(self):
        import pyatspi

        e = self.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def centre(self):
        x, y, w, h = self.box()
        return x + w // 2, y + h // 2

    def enabled(self):
        import pyatspi

        return self.node.getState().contains(pyatspi.STATE_ENABLED)

    def text(self):
        t = self.node.queryText()
        return t.getText(0, t.characterCount)


class Desktop:
    """Starts and stops the X server, the window manager and the session bus;
    finds windows and controls and sends real input."""

    def __init__(self, work, shots, size=(1600, 1000)):
        self.work = work
        self.shots = shots
        self.size = size
        self.started = []  # (name, Popen), stopped in reverse order
        self.env = dict(os.environ)
        self.shot_count = 0

    # --- the session ---------------------------------------------------

    def start(self):
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env["XDG_RUNTIME_DIR"] = runtime
        # A home of its own: what the file picker and the desktop remember
        # stays in the run and no earlier run's leftovers steer this one.
        home = os.path.join(self.work, "home")
        os.makedirs(home, exist_ok=True)
        self.env["HOME"] = home
        for key in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            self.env.pop(key, None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self._start_x()
        self._start_bus()
        self.launch("openbox", ["/usr/bin/openbox", "--sm-disable"], os.path.join(self.work, "openbox.log"),
                    watch=True)
        wait_until("the window manager (openbox) to take the screen", self._wm_running, 30)
        # pyatspi reads the bus addresses when it is first imported.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = runtime

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        width, height = self.size
        process = subprocess.Popen(
            ["/usr/bin/Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "xvfb.log"), "w"),
            preexec_fn=ends_with_the_road)
        os.close(write_fd)
        self.started.append(("Xvfb", process))
        with os.fdopen(read_fd, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise StepFailed("the X server (Xvfb) did not start; see xvfb.log")
        self.env["DISPLAY"] = ":" + number.decode()

    def _start_bus(self):
        address = "unix:path=" + os.path.join(self.work, "session-bus")
        self.launch("dbus-daemon", ["/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    "--address=" + address], os.path.join(self.work, "dbus.log"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        wait_until("the session bus", lambda: os.path.exists(os.path.join(self.work, "session-bus")), 20)
        # Qt speaks to the accessibility bus only when asked to.
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_ACCESSIBILITY"] = "1"

    def _wm_running(self):
        out = self.run([XPROP, "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def launch(self, name, argv, log, watch=False):
        """Starts a program on this desktop; with `watch`, its end fails
        the step that waits."""
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=open(log, "w"), stderr=subprocess.STDOUT, preexec_fn=ends_with_the_road)
        self.started.append((name, process))
        if watch:
            _watched.append((name, process))
        return process

    def end(self, process):
        """Ends one program started by launch, and whatever it started."""
        _watched[:] = [w for w in _watched if w[1] is not process]
        self.started = [s for s in self.started if s[1] is not process]
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()

    def stop(self):
        _watched.clear()
        for name, process in reversed(self.started):
            # Each was started in a group of its own, with whatever it
            # started (the accessibility bus under the session bus), which
            # may outlive it.
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for name, process in reversed(self.started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.started.clear()

    def run(self, argv, check=True, timeout=20):
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and done.returncode != 0:
            raise StepFailed("%s failed: %s" % (argv[0], done.stderr.strip()))
        return done.stdout

    def screenshot(self, name):
        os.makedirs(self.shots, exist_ok=True)
        self.shot_count += 1
        path = os.path.join(self.shots, "%02d-%s.png" % (self.shot_count, name))
        self.run([IMPORT, "-window", "root", path], check=False, timeout=30)
        return path

    # --- windows -------------------------------------------------------

    def stacking(self):
        """The managed windows from bottom to top, each with its frame (the
        window manager's border and title bar included): (id, title, x, y,
        w, h)."""
        out = self.run([XPROP, "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
        ids = [int(part.strip(), 16) for part in out.split("#", 1)[-1].split(",") if "0x" in part]
        windows = []
        for wid in ids:
            frame = self._frame(wid)
            if frame is None:
                continue
            title = self.run([XDOTOOL, "getwindowname", str(wid)], check=False).strip()
            windows.append((wid, title) + frame)
        return windows

    def _frame(self, wid):
        # xwininfo tells where the window's inside is on the screen; the
        # window manager tells how far its frame reaches around it.
        info = self.run([XWININFO, "-id", str(wid)], check=False)
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
            w, h = int(values["Width"]), int(values["Height"])
        except (KeyError, ValueError):
            return None
        extents = self.run([XPROP, "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False)
        left, right, top, bottom = 0, 0, 0, 0
        if "=" in extents:
            try:
                left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
            except ValueError:
                pass
        return x - left, y - top, w + left + right, h + top + bottom

    def wait_window(self, title, timeout=30):
        """Waits until a window of exactly this title is mapped; its X id."""
        pattern = "^%s$" % _regex(title)

        def probe():
            # A search that meets a window while it goes away errs; look again.
            out = self.run([XDOTOOL, "search", "--onlyvisible", "--name", pattern], check=False)
            return int(out.split()[0]) if out.split() else None

        return wait_until("the window '%s'" % title, probe, timeout)

    def wait_window_of(self, titles, timeout=30):
        """Waits until a window of one of these titles is up; its title."""
        titles = [t for t in titles if t]

        def probe():
            up = [w[1] for w in self.stacking()]
            return next((t for t in titles if t in up), None)

        return wait_until("a window of the titles %s" % titles, probe, timeout)

    def windows_up(self):
        return ", ".join("'%s'" % w[1] for w in reversed(self.stacking())) or "none"

    def on_top_at(self, x, y):
        for window in reversed(self.stacking()):
            _, title, wx, wy, ww, wh = window
            if wx <= x < wx + ww and wy <= y < wy + wh:
                return title
        return None

    def centred_over(self, title, opener, slack=24, timeout=10):
        """Fails unless the window `title` comes to sit centred over
        `opener`, as far as the screen lets it (a window near an edge is
        pushed inside)."""
        last = ["the windows '%s' and '%s' are not both up" % (title, opener)]

        def centred():
            frames = {w[1]: w[2:] for w in self.stacking()}
            if title not in frames or opener not in frames:
                return False
            x, y, w, h = frames[title]
            ox, oy, ow, oh = frames[opener]
            width, height = self.size
            want_x = min(max(ox + (ow - w) // 2, 0), max(width - w, 0))
            want_y = min(max(oy + (oh - h) // 2, 0), max(height - h, 0))
            last[0] = "the window '%s' is at %d,%d, not centred over '%s' (at %d,%d)" % (
                title, x, y, opener, want_x, want_y)
            return abs(x - want_x) <= slack and abs(y - want_y) <= slack

        if not settles(centred, timeout):
            raise StepFailed(last[0] + " (windows from the top: %s)" % self.windows_up())

    # --- controls ------------------------------------------------------

    def _accessible_window(self, title):
        import pyatspi

        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and _plain(window.name) == _plain(title) \
                        and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        return None

    def find(self, title, role, name=None, inside=None, beside=None):
        """The showing control of `role` in the window `title`, named `name`
        (or so described; any name when None). With `inside`, the one in the
        box that holds the label `inside`; with `beside`, the one on the row
        of the label `beside`, nearest to its right. None when it is not
        there (yet)."""
        try:
            window = self._accessible_window(title)
            if window is None:
                return None

            def is_label(text):
                return lambda n: n.getRoleName() == "label" and _plain(n.name) == _plain(text)

            def wanted(n):
                return n.getRoleName() == role and (
                    name is None or _plain(name) in (_plain(n.name), _plain(n.description)))

            if inside is not None:
                anchor = _first(window, is_label(inside))
                hit = _first(anchor.parent, wanted) if anchor is not None else None
            elif beside is not None:
                anchor = _first(window, is_label(beside))
                hit = _beside(anchor, _all(window, wanted)) if anchor is not None else None
            else:
                hit = _first(window, wanted)
            return Control(hit, title) if hit is not None else None
        except Exception:
            # The tree changes under the walk while windows open and close.
            return None

    def gone(self, title, role, name):
        """True once no showing control of `role` named `name` is in `title`."""
        try:
            return self._accessible_window(title) is not None and self.find(title, role, name) is None
        except Exception:
            return False

    def wait_control(self, title, role, name=None, inside=None, beside=None, timeout=30, enabled=True):
        what = "%s '%s'%s%s in the window '%s'%s" % (
            role, name or "", " in the box of '%s'" % inside if inside else "",
            " beside '%s'" % beside if beside else "", title, " to be enabled" if enabled else "")

        def probe():
            control = self.find(title, role, name, inside, beside)
            if control is None or (enabled and not control.enabled()):
                return None
            return control

        return wait_until(what, probe, timeout)

    # --- input ---------------------------------------------------------

    def click(self, control, timeout=15):
        """Clicks the control's centre once it has stopped moving (a window
        the window manager is still placing) and is on top there."""
        where = wait_until("%s to stay in one place" % control.label(), lambda: _still(control), timeout)
        x, y = where
        top = self.on_top_at(x, y)
        if _plain(top) != _plain(control.window_title):
            raise StepFailed("cannot click %s: the window '%s' is on top of it (windows from the top: %s)"
                             % (control.label(), top, self.windows_up()))
        self.run([XDOTOOL, "mousemove", str(x), str(y), "click", "1"])

    def type_into(self, control, text, timeout=15):
        """Clicks into a field, types `text` over what it holds and waits
        until the field shows it."""
        self.click(control)
        self.run([XDOTOOL, "key", "--clearmodifiers", "ctrl+a", "BackSpace"])
        self.run([XDOTOOL, "type", "--delay", "15", "--clearmodifiers", text])
        wait_until("%s to show the typed '%s'" % (control.label(), text),
                   lambda: _safe_text(control) == text, timeout)

    def key(self, *names):
        self.run([XDOTOOL, "key", "--clearmodifiers"] + list(names))


def _still(control):
    try:
        before = control.centre()
        time.sleep(POLL_SECONDS)
        return before if control.centre() == before else None
    except Exception:
        return None


def _safe_text(control):
    try:
        return control.text()
    except Exception:
        return None


def _first(node, wanted):
    """Depth first through the showing part of the tree."""
    import pyatspi

    stack = [node]
    while stack:
        current = stack.pop()
        if current is None:
            continue
        if current is not node:
            if not current.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if wanted(current):
                return current
        stack.extend(reversed([current.getChildAtIndex(i) for i in range(current.childCount)]))
    return None


def _all(node, wanted):
    found = []

    def collect(n):
        found.append(n) if wanted(n) else None
        return False

    _first(node, collect)
    return found


def _beside(label, candidates):
    import pyatspi

    def extents(n):
        e = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    lx, ly, lw, lh = extents(label)
    row = []
    for n in candidates:
        x, y, w, h = extents(n)
        if ly <= y + h // 2 <= ly + lh and x >= lx + lw - 2:
            row.append((x - (lx + lw), n))
    return min(row, key=lambda pair: pair[0])[1] if row else None


def _regex(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)


def fresh_tree(build_tree, into):
    """A copy of the build's program tree without its tables and PDF files:
    the program seeds the tables as on a new buyer's first run, projects
    someone made with the build's own tree are not in the way, and the
    build's tree stays as it was."""
    target = os.path.join(into, "Orlenda")
    left_out = {os.path.abspath(os.path.join(build_tree, folder)) for folder in ("data", "pdf")}
    shutil.copytree(build_tree, target, symlinks=True,
                    ignore=lambda folder, names: names if os.path.abspath(folder) in left_out else [])
    return target


def work_folder():
    return tempfile.mkdtemp(prefix="orlenda-desktop-")
