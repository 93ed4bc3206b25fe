#!/usr/bin/python3
"""How long a person waits for each step on the real program: the program
as built, on a fresh copy of its tree, on an X server with a window manager
(see tests/e2e/desktop/desktop.py), driven by mouse clicks through the
accessibility tree. Each designer (wall, annual, CD-case, card, poster,
book) is opened in a program of its own, a photo put in one of its slots,
and its steps taken --rounds times: the picture dialog, the date editors
and the day-picture editor, the previews, month switches and book spread
changes. The script prints the least, the median and the most time per
step, in milliseconds. Given several program trees (a build before a
change and one after it), it measures each designer on each tree in turn
in the one session, so both meet the same load, and prints them side by
side.

What a time measures: from the click (or key) that asks for the step until
the result is painted. For a window that opens, painted means a new window
of its title is mapped, its named control is in the accessibility tree,
and the window's pixels have stopped changing. For a page that changes
inside a window, painted means the window's pixels differ from what they
were before the click and have stopped changing. For a window that
closes, painted means the window under it differs from before the click,
has stopped changing, and stays so after the program has answered through
its accessibility tree: a program busy on its main thread paints nothing,
and the closed window's last pixels, still on the screen meanwhile, are
not its paint. The window is captured
over and over from the moment it is mapped (or from the click), and the
time reported is the start of the first capture that already shows the
final picture: neither the look-ups of the window and its control nor the
captures that prove the picture still are part of it. The harness speaks
to the X server itself (xdirect.py), so a click is sent, a window found
and a capture read in a few milliseconds (see the `capture` line printed
first), and a picture counts as final once it has stayed unchanged for
QUIET_SECONDS; the "side tab switch" step, which asks next to nothing of
the program, shows the floor that remains.

The poster's preview is its PDF opened in the desktop's viewer; this
desktop has none, so its step ends at the program's message that says
where it wrote the file.

Not part of the test suite: times on a shared machine vary with its load.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e", "desktop"))

from desktop import Desktop, StepFailed, fresh_tree, settles, wait_until, work_folder  # noqa: E402
from xdirect import XDirect  # noqa: E402

LAUNCHER = "Orlenda"
NEW_PROJECT = "Create New Project"
PICKER = "Select a Picture"
PICTURE = "Edit Image"
DATES = "Edit Calendar Dates / Events / Appointments"
DAY_PICTURES = "Edit Calendar Thumbnails"
WALL_PREVIEW = "Preview / Print Wall Calendar"
PAGE_PREVIEW = "Print Preview"
SLOT_HINT = "Click Here To Select Image"
# How long a picture stays unchanged before it counts as the step's result:
# a program that paints a page in parts with pauses between them is not
# caught at a part.
QUIET_SECONDS = 0.1
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

class Painting:
    """Captures of one window's pixels, to tell when it stops changing."""

    def __init__(self, desk):
        self.desk = desk

    def capture(self, wid):
        return x_of(self.desk).capture(wid)

    def still_since(self, wid, unlike=None, ready=lambda: True, timeout=60):
        """The monotonic time from which the window has shown what it shows
        now that it has stopped changing for QUIET_SECONDS (and, with
        `unlike`, shows something else than that capture), once `ready`
        says so too: the start of the first capture of the last run of
        alike ones. Captures follow each other without a pause, so the time
        is as near to the paint as one capture lasts."""
        deadline = time.monotonic() + timeout
        run_start, run_shot = None, None
        ready_at = None
        while time.monotonic() < deadline:
            at = time.monotonic()
            shot = self.capture(wid)
            if run_start is None or shot is None or shot != run_shot:
                run_start, run_shot = at, shot
                continue
            if shot == unlike or at - run_start < QUIET_SECONDS:
                continue
            # Asked only of a still picture: a look through the accessibility
            # tree takes longer than a capture and would leave a gap in them.
            if ready_at is None:
                if ready():
                    ready_at = time.monotonic()
                continue
            # Still for as long again after the program answered: a program
            # busy on its main thread paints nothing, and what the screen
            # shows meanwhile (a closed window's last pixels) stays still.
            if at - ready_at >= QUIET_SECONDS:
                return run_start
        raise StepFailed("the window %s kept changing (or never changed) for %.0f s" % (wid, timeout))


_x = {}


def x_of(desk):
    """The harness's own connection to the desktop's X server."""
    if desk not in _x:
        _x[desk] = XDirect(desk.env["DISPLAY"])
    return _x[desk]


def window_ids(desk, title):
    return x_of(desk).windows_titled(title)


def window_id(desk, title, besides=(), timeout=60):
    """The X id of a window of this title, other than `besides`, as soon as
    it is mapped: looked for without the harness's usual pause between
    looks, which would be part of the time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ids = [w for w in window_ids(desk, title) if w not in besides]
        if ids:
            return ids[0]
        time.sleep(0.001)
    raise StepFailed("waited %.0f s for the window '%s'" % (timeout, title))


def timed_open(desk, paint, title, control_role, control_name, act):
    """Runs `act` (the click), then waits until a new window `title` is
    painted with its control `control_name` in it; the milliseconds from
    the click."""
    up = window_ids(desk, title)
    started = time.monotonic()
    act()
    wid = window_id(desk, title, besides=up)
    painted = paint.still_since(
        wid, ready=lambda: desk.find(title, control_role, control_name) is not None)
    return (painted - started) * 1000.0


def timed_change(desk, paint, title, act):
    wid = desk.wait_window(title, 10)
    before = paint.capture(wid)
    started = time.monotonic()
    act()
    painted = paint.still_since(wid, unlike=before)
    return (painted - started) * 1000.0


def close_window(desk, title, back_to, role="push button", name="Close"):
    """Closes the window; the milliseconds from the click until the window
    `back_to` under it is painted again without it."""
    paint = Painting(desk)
    under = desk.wait_window(back_to, 10)
    before = paint.capture(under)
    control = desk.wait_control(title, role, name)
    started = time.monotonic()
    click_at(desk, control)
    deadline = time.monotonic() + 60
    while window_ids(desk, title):
        if time.monotonic() > deadline:
            raise StepFailed("waited 60 s for the window '%s' to close" % title)
        time.sleep(0.001)
    # The accessibility tree is answered by the program's main thread: once
    # it answers, what the window shows is the program's own paint.
    answers = lambda: desk.find(back_to, "push button") is not None
    return (paint.still_since(under, unlike=before, ready=answers) - started) * 1000.0


def click_at(desk, control):
    x, y = control.centre()
    x_of(desk).click(x, y)


class Product:
    """Where a product is created on the launcher and what its designer is called."""

    def __init__(self, tab, box, new_project, name_field, designer, measure):
        self.tab, self.box, self.new_project, self.name_field = tab, box, new_project, name_field
        self.designer, self.measure = designer, measure


def new_project(desk, name, product):
    desk.wait_window(LAUNCHER, 120)
    if product.tab:
        desk.click(desk.wait_control(LAUNCHER, "page tab", product.tab))
    desk.click(desk.wait_control(LAUNCHER, "push button", "Create New", inside=product.box))
    desk.wait_window(product.new_project)
    # Each project a name of its own: one program tree holds them all.
    desk.type_into(desk.wait_control(product.new_project, "text", product.name_field), "Speed " + name)
    desk.click(desk.wait_control(product.new_project, "push button", "OK"))
    Painting(desk).still_since(desk.wait_window(product.designer, 120))


class Steps:
    """The times noted per step, and the desktop to take them on."""

    def __init__(self, desk, photo, rounds):
        self.desk, self.photo, self.rounds = desk, photo, rounds
        self.paint = Painting(desk)
        self.times = {}

    def note(self, step, ms):
        self.times.setdefault(step, []).append(ms)
        print("  %-32s %8.0f ms" % (step, ms), flush=True)

    def window(self, step, designer, button, title, closed_by="Close"):
        """The window `title` opened by the designer's `button` and closed again."""
        d = self.desk
        opener = d.wait_control(designer, "push button", button)
        self.note(step, timed_open(d, self.paint, title, "push button", closed_by, lambda: click_at(d, opener)))
        self.note("back from " + step, close_window(d, title, designer, name=closed_by))

    def told(self, step, designer, button):
        """The program's message box (titled as the program) that the
        designer's `button` ends with, answered with Return."""
        d = self.desk
        opener = d.wait_control(designer, "push button", button)
        up = window_ids(d, LAUNCHER)
        started = time.monotonic()
        click_at(d, opener)
        wid = window_id(d, LAUNCHER, besides=up)
        self.note(step, (self.paint.still_since(wid) - started) * 1000.0)
        d.key("Return")
        wait_until("the message box to close", lambda: wid not in window_ids(d, LAUNCHER), 30)

    def change(self, step, designer, role, name):
        control = self.desk.wait_control(designer, role, name)
        self.note(step, timed_change(self.desk, self.paint, designer, lambda: click_at(self.desk, control)))

    def picture(self, designer, prefix=""):
        """A photo put in the designer's first empty slot: the file picker,
        the photo's path and Return, timed until the picture dialog is
        painted; then zoomed until Save wakes, and saved."""
        d = self.desk
        hint = d.wait_control(designer, "label", SLOT_HINT)
        self.note(prefix + "file picker",
                  timed_open(d, self.paint, PICKER, "text", "File name:", lambda: click_at(d, hint)))
        d.type_into(d.wait_control(PICKER, "text", "File name:"), self.photo)
        self.note(prefix + "picture dialog",
                  timed_open(d, self.paint, PICTURE, "push button", "Zoom In", lambda: x_of(d).key("Return")))
        zoom = d.wait_control(PICTURE, "push button", "Zoom In")

        def saveable():
            save = d.find(PICTURE, "push button", "Save")
            return save is not None and save.enabled()

        for _ in range(80):
            if saveable():
                break
            d.click(zoom)
            settles(saveable, 1.5)
        self.note(prefix + "back from picture dialog", close_window(d, PICTURE, designer, name="Save"))


def measure_wall(steps):
    d, designer = steps.desk, "Create a Wall Calendar"
    wid = d.wait_window(designer, 10)
    began = time.monotonic()
    for _ in range(5):
        steps.paint.capture(wid)
    print("capture of the designer window: %.0f ms" % ((time.monotonic() - began) * 200.0), flush=True)

    # A photo on the cover and on the months the rounds show, so each
    # return to the designer has photos to show again.
    for month in ["Cov"] + MONTHS[:min(steps.rounds, 12)]:
        click_at(d, d.wait_control(designer, "page tab", month))
        steps.picture(designer)
    click_at(d, d.wait_control(designer, "page tab", "Cov"))

    for r in range(steps.rounds):
        print("wall round %d" % (r + 1), flush=True)
        steps.window("date editor", designer, "Edit Dates", DATES)
        # A side tab shows a ready panel: next to nothing for the program
        # to do, so its time is mostly the harness's own.
        steps.change("side tab switch", designer, "page tab", "Layouts")
        click_at(d, d.wait_control(designer, "page tab", "Dates"))
        steps.window("day-picture editor", designer, "Add or Edit Date Pics", DAY_PICTURES)
        steps.window("wall preview", designer, "Preview / Print", WALL_PREVIEW)
        # The cover with its photo as it prints, from the preview screen.
        click_at(d, d.wait_control(designer, "push button", "Preview / Print"))
        steps.window("wall cover page preview", WALL_PREVIEW, "Preview / Print Cover", PAGE_PREVIEW)
        close_window(d, WALL_PREVIEW, designer)
        for month in (MONTHS[r % 12], "Cov"):
            steps.change("wall month switch", designer, "page tab", month)


def measure_annual(steps):
    designer = "Create an Annual Calendar"
    for r in range(steps.rounds):
        steps.window("annual preview", designer, "Print Calendar", "Preview Annual Calendar")


def measure_cdcase(steps):
    d, designer = steps.desk, "Create a CD Case Calendar"
    steps.picture(designer, "cd-case ")
    for r in range(steps.rounds):
        steps.window("cd-case preview", designer, "Preview", "Preview CD Case Calendar")
        click_at(d, d.wait_control(designer, "page tab", "Dates"))
        steps.window("cd-case date editor", designer, "Add or Edit Dates", DATES)
        click_at(d, d.wait_control(designer, "page tab", "Layouts"))


def measure_card(steps):
    designer = "Create Photo Cards"
    steps.picture(designer, "card ")
    for r in range(steps.rounds):
        steps.window("card preview", designer, "Preview / Print Card", PAGE_PREVIEW)


def measure_poster(steps):
    designer = "Create Photo Posters"
    steps.picture(designer, "poster ")
    for r in range(steps.rounds):
        # The poster's preview is its PDF in the desktop's viewer; with none
        # here the program says where it wrote the file.
        steps.told("poster preview (PDF written)", designer, "Preview / Print Poster")


def measure_book(steps):
    designer = "Create a Photo Book"
    steps.picture(designer, "book ")
    for r in range(steps.rounds):
        # To a spread further on and back to the cover with its photo.
        steps.change("book spread change", designer, "page tab", str(2 + 2 * (r % 9)))
        steps.change("book spread change", designer, "page tab", "Cov")
        steps.window("book preview", designer, "Preview / Print", PAGE_PREVIEW)


PRODUCTS = {
    "wall": Product(None, "Wall Calendar", NEW_PROJECT, "Project Name:", "Create a Wall Calendar", measure_wall),
    "annual": Product(None, "Annual Calendar", NEW_PROJECT, "Project Name:", "Create an Annual Calendar",
                      measure_annual),
    "cdcase": Product(None, "CD Case Calendar", NEW_PROJECT, "Project Name:", "Create a CD Case Calendar",
                      measure_cdcase),
    "card": Product("Photo Cards", "Photo Cards and Invitations", "Create a New Photo Card", "Photo Card Name:",
                    "Create Photo Cards", measure_card),
    "poster": Product("Photo Posters", "Photo Posters", "Create a New Photo Poster", "Poster Name:",
                      "Create Photo Posters", measure_poster),
    "book": Product("Photo Books", "Photo Book - 20 Pages", "Create a New Photo Book", "Photo Book Name:",
                    "Create a Photo Book", measure_book),
}


def print_table(trees, all_steps, rounds):
    """Least, median and most per step; with several trees, one block of
    columns per tree, in the order given."""
    steps = []
    for taken in all_steps:
        steps += [step for step in taken.times if step not in steps]
    print()
    for i, tree in enumerate(trees):
        print("tree %d: %s" % (i + 1, tree))
    header = "".join("  %8s %8s %8s" % ("min", "median", "max") for _ in trees)
    print("%-32s%s  (ms, %d rounds)" % ("step", header, rounds))
    for step in steps:
        cells = ""
        for taken in all_steps:
            values = taken.times.get(step)
            cells += "  %8.0f %8.0f %8.0f" % (min(values), statistics.median(values), max(values)) if values \
                else "  %8s %8s %8s" % ("-", "-", "-")
        print("%-32s%s" % (step, cells))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tree", required=True, action="append",
                        help="the build's program tree (build/Orlenda); given more than once, each designer is "
                             "measured on each tree in turn, in one session, and the figures stand side by side")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--photo", default="6000x4000", help="size of the photo put in the slots")
    parser.add_argument("--products", default=",".join(PRODUCTS), help="which designers, by comma (%(default)s)")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = work_folder()
    desk = Desktop(work, os.path.join(work, "shots"))
    try:
        trees = [fresh_tree(tree, os.path.join(work, "tree%d" % (i + 1))) for i, tree in enumerate(args.tree)]
        photo = os.path.join(work, "photo.jpg")
        subprocess.run(["/usr/bin/convert", "-size", args.photo, "-seed", "7", "plasma:green-blue", "-quality", "90",
                        photo], check=True, capture_output=True)
        desk.start()
        all_steps = [Steps(desk, photo, args.rounds) for _ in trees]
        for name in args.products.split(","):
            for i, (tree, steps) in enumerate(zip(trees, all_steps)):
                # A program of its own for each designer: what one leaves
                # behind does not weigh on the next.
                print("%s designer%s" % (name, " (tree %d)" % (i + 1) if len(trees) > 1 else ""), flush=True)
                program = desk.launch("orlenda", [os.path.join(tree, "program", "orlenda")],
                                      os.path.join(work, "orlenda-%s-%d.log" % (name, i + 1)), watch=True)
                product = PRODUCTS[name]
                new_project(desk, name, product)
                product.measure(steps)
                desk.end(program)
        print_table(args.tree, all_steps, args.rounds)
        return 0
    except StepFailed as failure:
        print("FAILED: %s\nwindows up: %s\nscreenshot: %s" % (failure, desk.windows_up(), desk.screenshot("failed")),
              file=sys.stderr)
        return 1
    finally:
        desk.stop()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
