#!/usr/bin/python3
"""How long a person waits for each step on the real program: the program
as built, on a fresh copy of its tree, on an X server with a window manager
(see tests/e2e/desktop/desktop.py), driven by mouse clicks through the
accessibility tree. Each step is taken --rounds times; the script prints
the least, the median and the most time per step, in milliseconds.

What a time measures: from the click (or key) that asks for the step until
the result is painted. For a window that opens, painted means the window is
mapped, its named control is in the accessibility tree, and two captures of
the window's pixels taken one after the other are alike (it has stopped
drawing). For a page that changes inside a window, painted means the
window's pixels differ from what they were before the click and two
captures after are alike. The time reported is the moment of the first of
the two alike captures, so it includes nothing of the wait that proves the
picture still; it does include the harness's own work: starting xdotool
for the click and one capture of the window (tens of milliseconds, see the
`capture` line printed first); the "side tab switch" step, which asks next
to nothing of the program, shows that floor.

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

LAUNCHER = "Orlenda"
NEW_PROJECT = "Create New Project"
DESIGNER = "Create a Wall Calendar"
PICKER = "Select a Picture"
PICTURE = "Edit Image"
DATES = "Edit Calendar Dates / Events / Appointments"
DAY_PICTURES = "Edit Calendar Thumbnails"
PREVIEW = "Preview / Print Wall Calendar"
SLOT_HINT = "Click Here To Select Image"
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

# Between captures while waiting for the pixels to settle.
SETTLE_GAP = 0.02


class Painting:
    """Captures of one window's pixels, to tell when it stops changing."""

    def __init__(self, desk):
        self.desk = desk

    def capture(self, wid):
        done = subprocess.run(["/usr/bin/xwd", "-silent", "-id", str(wid)], env=self.desk.env,
                              capture_output=True, timeout=20)
        return done.stdout if done.returncode == 0 else None

    def still_since(self, wid, unlike=None, timeout=60):
        """The monotonic time of the first of two alike captures (and, with
        `unlike`, unlike that one)."""
        deadline = time.monotonic() + timeout
        last, last_at = None, None
        while time.monotonic() < deadline:
            at = time.monotonic()
            now = self.capture(wid)
            if now is not None and now == last and now != unlike:
                return last_at
            last, last_at = now, at
            time.sleep(SETTLE_GAP)
        raise StepFailed("the window %s kept changing (or never changed) for %.0f s" % (wid, timeout))


def window_id(desk, title):
    return desk.wait_window(title, 60)


def timed_open(desk, paint, title, control_role, control_name, act):
    """Runs `act` (the click), then waits until the window `title` is
    painted; the milliseconds from the click."""
    started = time.monotonic()
    act()
    wid = desk.wait_window(title, 60)
    desk.wait_control(title, control_role, control_name, timeout=60, enabled=False)
    painted = paint.still_since(wid)
    return (painted - started) * 1000.0


def timed_change(desk, paint, title, act):
    wid = desk.wait_window(title, 10)
    before = paint.capture(wid)
    started = time.monotonic()
    act()
    painted = paint.still_since(wid, unlike=before)
    return (painted - started) * 1000.0


def close_window(desk, title, role="push button", name="Close"):
    """Closes the window; the milliseconds from the click until the
    designer is painted again without it."""
    paint = Painting(desk)
    designer = desk.wait_window(DESIGNER, 10)
    before = paint.capture(designer)
    control = desk.wait_control(title, role, name)
    started = time.monotonic()
    click_at(desk, control)
    wait_until("the window '%s' to close" % title, lambda: all(w[1] != title for w in desk.stacking()), 60)
    return (paint.still_since(designer, unlike=before) - started) * 1000.0


def click_at(desk, control):
    x, y = control.centre()
    desk.run(["/usr/bin/xdotool", "mousemove", str(x), str(y), "click", "1"])


def new_wall_project(desk):
    desk.wait_window(LAUNCHER, 120)
    desk.click(desk.wait_control(LAUNCHER, "push button", "Create New", inside="Wall Calendar"))
    desk.wait_window(NEW_PROJECT)
    desk.type_into(desk.wait_control(NEW_PROJECT, "text", "Project Name:"), "Speed")
    desk.click(desk.wait_control(NEW_PROJECT, "push button", "OK"))
    desk.wait_window(DESIGNER, 120)
    Painting(desk).still_since(desk.wait_window(DESIGNER, 10))


def picture_dialog_round(desk, paint, photo, keep):
    """The file picker, the photo's path and Return; timed until the picture
    dialog is painted. Cancelled, or saved when `keep` (after zooming until
    Save wakes)."""
    hint = desk.wait_control(DESIGNER, "label", SLOT_HINT)
    picker_ms = timed_open(desk, paint, PICKER, "text", "File name:", lambda: click_at(desk, hint))
    desk.type_into(desk.wait_control(PICKER, "text", "File name:"), photo)
    ms = timed_open(desk, paint, PICTURE, "push button", "Zoom In", lambda: desk.key("Return"))
    if keep:
        zoom = desk.wait_control(PICTURE, "push button", "Zoom In")
        for _ in range(80):
            save = desk.find(PICTURE, "push button", "Save")
            if save is not None and save.enabled():
                break
            desk.click(zoom)
            settles(lambda: (desk.find(PICTURE, "push button", "Save") or None) and
                    desk.find(PICTURE, "push button", "Save").enabled(), 1.5)
        return picker_ms, ms, close_window(desk, PICTURE, name="Save")
    return picker_ms, ms, close_window(desk, PICTURE, name="Cancel")


def measure(desk, photo, rounds):
    paint = Painting(desk)
    times = {}

    def note(step, ms):
        times.setdefault(step, []).append(ms)
        print("  %-28s %8.0f ms" % (step, ms), flush=True)

    wid = desk.wait_window(DESIGNER, 10)
    began = time.monotonic()
    for _ in range(5):
        paint.capture(wid)
    print("capture of the designer window: %.0f ms" % ((time.monotonic() - began) * 200.0), flush=True)

    # A photo on the cover and on the months the rounds show, so each
    # return to the designer has photos to show again.
    for month in ["Cov"] + MONTHS[:min(rounds, 12)]:
        click_at(desk, desk.wait_control(DESIGNER, "page tab", month))
        picker, dialog, back = picture_dialog_round(desk, paint, photo, keep=True)
        note("file picker", picker)
        note("picture dialog", dialog)
        note("back from picture dialog", back)
    click_at(desk, desk.wait_control(DESIGNER, "page tab", "Cov"))

    for r in range(rounds):
        print("round %d" % (r + 1), flush=True)

        edit_dates = desk.wait_control(DESIGNER, "push button", "Edit Dates")
        note("date editor", timed_open(desk, paint, DATES, "push button", "Close", lambda: click_at(desk, edit_dates)))
        note("back from date editor", close_window(desk, DATES))

        # A side tab shows a ready panel: next to nothing for the program
        # to do, so its time is mostly the harness's own.
        layouts_tab = desk.wait_control(DESIGNER, "page tab", "Layouts")
        note("side tab switch", timed_change(desk, paint, DESIGNER, lambda: click_at(desk, layouts_tab)))
        click_at(desk, desk.wait_control(DESIGNER, "page tab", "Dates"))
        pics = desk.wait_control(DESIGNER, "push button", "Add or Edit Date Pics")
        note("day-picture editor",
             timed_open(desk, paint, DAY_PICTURES, "push button", "Close", lambda: click_at(desk, pics)))
        note("back from day-picture editor", close_window(desk, DAY_PICTURES))

        preview = desk.wait_control(DESIGNER, "push button", "Preview / Print")
        note("wall preview", timed_open(desk, paint, PREVIEW, "push button", "Close", lambda: click_at(desk, preview)))
        note("back from wall preview", close_window(desk, PREVIEW))

        for month in (MONTHS[r % 12], "Cov"):
            tab = desk.wait_control(DESIGNER, "page tab", month)
            note("wall month switch", timed_change(desk, paint, DESIGNER, lambda: click_at(desk, tab)))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tree", required=True, help="the build's program tree (build/Orlenda)")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--photo", default="6000x4000", help="size of the photo put in the slot")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = work_folder()
    desk = Desktop(work, os.path.join(work, "shots"))
    try:
        tree = fresh_tree(args.tree, work)
        photo = os.path.join(work, "photo.jpg")
        subprocess.run(["/usr/bin/convert", "-size", args.photo, "-seed", "7", "plasma:green-blue", "-quality", "90",
                        photo], check=True, capture_output=True)
        desk.start()
        desk.launch("orlenda", [os.path.join(tree, "program", "orlenda")], os.path.join(work, "orlenda.log"),
                    watch=True)
        new_wall_project(desk)
        times = measure(desk, photo, args.rounds)
        print("\n%-28s %8s %8s %8s  (ms, %d rounds)" % ("step", "min", "median", "max", args.rounds))
        for step, values in times.items():
            print("%-28s %8.0f %8.0f %8.0f" % (step, min(values), statistics.median(values), max(values)))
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
