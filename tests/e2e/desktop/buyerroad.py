#!/usr/bin/python3
"""A buyer's road on a real X server, taken with a mouse and a keyboard,
for the wall calendar or the poster: the program as built, on a fresh copy
of its tree, Create New under the product, a project name, a photo picked
in the file picker by typing its path, zoomed until the picture dialog lets
it be saved, (for the wall calendar) the print preview opened and closed,
Order, "I Agree", the order number typed and Send, the upload to a loopback
FTP server; then every file of the order is read back from the server.

How it finds what it clicks: windows by their title, controls through the
accessibility tree by role and caption (see desktop.py), so neither the
layout nor where the window manager puts a window can make a click miss.
A click refuses to go through a window lying on top of its target, a typed
field is read back, and each screen must open centred over the one it came
from, so a screen that opens behind its opener, elsewhere or takes no input
fails its step. Each step waits for its window or control until it
shows; a step that does not come in time names what it waited for and
leaves a screenshot in --shots. The whole road stops after --deadline
seconds whatever happens, and stops everything it started.
"""

import argparse
import os
import secrets
import shutil
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import (Desktop, StepFailed, ends_with_the_road, fresh_tree, settles, wait_until,  # noqa: E402
                     work_folder)

LAUNCHER = "Orlenda"
PICKER = "Select a Picture"
PICTURE = "Edit Image"
APPROVAL = "Approval for Printing"
ORDER = "Order Photo Product"
SLOT_HINT = "Click Here To Select Image"

ORDER_NUMBER = "100100"
PROGRAM_EDITION = "907"
MONTHS = ["january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
          "november", "december"]
# The picture dialog's zoom gate: a person clicks Zoom In until Save wakes.
MAX_ZOOM_CLICKS = 80


class Product:
    """What differs from one product's road to another's: the captions on
    its way and the files its order sends."""

    def __init__(self, **fields):
        self.__dict__.update(fields)


def wall_files(project, start_month):
    """The remote names of a wall order: the cover, and each month's photo
    and dates pages lettered from the starting month (no back cover was
    chosen)."""
    start = MONTHS.index(start_month.lower()) + 1
    names = ["%s.%s.Aacover_%s.pdf" % (ORDER_NUMBER, project, PROGRAM_EDITION)]
    for month in range(1, 13):
        turn = chr(ord("b") + (month - start) % 12)
        own = chr(ord("b") + month - 1) + MONTHS[month - 1][:3]
        for part in ("image", "zdates"):
            names.append("%s.%s.%s%s%s_%s.pdf" % (ORDER_NUMBER, project, turn, own, part, PROGRAM_EDITION))
    return sorted(names)


PRODUCTS = {
    "wall": Product(
        project="Garden", tab=None, box="Wall Calendar", new_project="Create New Project",
        name_field="Project Name:", start_month_field="Starting Month and Year:",
        designer="Create a Wall Calendar", preview=("Preview / Print", "Preview / Print Wall Calendar"),
        order="Order", upload="Uploading Calendar", finished_label="Upload Finished", finished_title=None,
        order_screen_stays=False,
        # Wider than the slot, so the dialog crops it and asks for a little zoom.
        photo="2000x1400", files=wall_files),
    "poster": Product(
        project="Beach", tab="Photo Posters", box="Photo Posters", new_project="Create a New Photo Poster",
        name_field="Poster Name:", start_month_field=None, designer="Create Photo Posters", preview=None,
        order="Order Poster", upload="Uploading Poster", finished_label=None, finished_title="Upload complete",
        order_screen_stays=True, photo="3000x2000",
        files=lambda project, month: ["%s.%s.poster_%s.pdf" % (ORDER_NUMBER, project, PROGRAM_EDITION)]),
}


class FtpServer:
    """The loopback FTP server the other upload tests use, with one user."""

    def __init__(self, script, work, lifetime):
        self.home = os.path.join(work, "ftphome")
        os.makedirs(self.home)
        self.user = "buyer"
        self.password = secrets.token_hex(8)
        env = dict(os.environ, ORLENDA_TEST_FTP_PASSWORD=self.password)
        self.process = subprocess.Popen(
            ["/usr/bin/python3", script, "--home", self.home, "--user", self.user,
             "--events", os.path.join(work, "ftp-events"), "--lifetime", str(lifetime)],
            env=env, stdout=subprocess.PIPE, text=True, preexec_fn=ends_with_the_road)
        line = self.process.stdout.readline()
        if not line.startswith("PORT "):
            raise StepFailed("the loopback FTP server did not start")
        self.port = int(line.split()[1])

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
        self.process.wait(timeout=10)


def write_settings(tree, ftp, passwords):
    lines = ["ftp.host=127.0.0.1", "ftp.port=%d" % ftp.port, "ftp.user=" + ftp.user,
             "ftp.password=" + ftp.password, "ftp.connecttimeout=10", "ftp.transfertimeout=60",
             "pdf.ownerpassword=" + passwords[0], "pdf.userpassword=" + passwords[1]]
    path = os.path.join(tree, "data", "orlenda.ini")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    os.chmod(path, 0o600)


def make_photo(path, size):
    subprocess.run(["/usr/bin/convert", "-size", size, "-seed", "7", "plasma:green-blue", "-quality", "90", path],
                   check=True, capture_output=True)


def check_order_files(home, wanted, user_password):
    arrived = sorted(os.listdir(home))
    if arrived != sorted(wanted):
        raise StepFailed("the FTP server does not hold the order's files: %s are missing, %s are not the order's"
                         % (sorted(set(wanted) - set(arrived)), sorted(set(arrived) - set(wanted))))
    for name in arrived:
        path = os.path.join(home, name)
        check = subprocess.run(["/usr/bin/qpdf", "--password=" + user_password, "--check", path],
                               capture_output=True, text=True)
        if check.returncode != 0:
            raise StepFailed("%s on the FTP server is not a whole PDF: %s" % (name, check.stdout[-400:]))
    return arrived


class Road:
    def __init__(self, desk, product, shots_wanted):
        self.desk = desk
        self.product = product
        self.shots_wanted = shots_wanted
        self.step = "start"
        self.began = time.monotonic()

    def at(self, step):
        self.step = step
        print("%5.1f s  %s" % (time.monotonic() - self.began, step), flush=True)

    def look(self, name):
        # Screens a person sees on the way, kept for a look when asked.
        if self.shots_wanted:
            self.desk.screenshot(name)

    def click(self, title, role, name=None, **where):
        control = self.desk.wait_control(title, role, name, **where)
        self.desk.click(control)
        return control

    def window_closes(self, title, timeout=30):
        wait_until("the window '%s' to close" % title,
                   lambda: all(w[1] != title for w in self.desk.stacking()), timeout)

    def only_one(self, title):
        count = sum(1 for w in self.desk.stacking() if w[1] == title)
        if count != 1:
            raise StepFailed("%d windows '%s' are up (windows from the top: %s)"
                             % (count, title, self.desk.windows_up()))

    def zoom_until_saveable(self):
        d = self.desk
        zoom_in = d.wait_control(PICTURE, "push button", "Zoom In")

        def saveable():
            save = d.find(PICTURE, "push button", "Save")
            return save is not None and save.enabled()

        for clicks in range(MAX_ZOOM_CLICKS):
            # A click is given a moment to take effect before the next one.
            if settles(saveable, 0 if clicks == 0 else 1.5):
                return clicks
            d.click(zoom_in)
        if not settles(saveable, 1.5):
            raise StepFailed("Save in '%s' stayed disabled after %d clicks on Zoom In" % (PICTURE, MAX_ZOOM_CLICKS))

    def travel(self, photo):
        """Takes the road; the starting month the new project was given,
        for products that have one."""
        d, p = self.desk, self.product
        self.at("the launcher's Create New under '%s'" % p.box)
        d.wait_window(LAUNCHER, 60)
        if p.tab:
            self.click(LAUNCHER, "page tab", p.tab)
        self.look("launcher")
        self.click(LAUNCHER, "push button", "Create New", inside=p.box)

        self.at("the project's name")
        d.wait_window(p.new_project)
        d.centred_over(p.new_project, LAUNCHER)
        d.type_into(d.wait_control(p.new_project, "text", p.name_field), p.project)
        start_month = None
        if p.start_month_field:
            start_month = d.wait_control(p.new_project, "combo box", beside=p.start_month_field).node.name
        self.look("new-project")
        self.click(p.new_project, "push button", "OK")

        self.at("a photo slot of the designer")
        d.wait_window(p.designer, 60)
        self.look("designer")
        self.click(p.designer, "label", SLOT_HINT)

        self.at("the file picker")
        d.wait_window(PICKER)
        d.centred_over(PICKER, p.designer)
        d.type_into(d.wait_control(PICKER, "text", "File name:"), photo)
        self.look("picker")
        d.key("Return")

        self.at("the picture dialog")
        d.wait_window(PICTURE)
        d.centred_over(PICTURE, p.designer)
        self.look("picture-dialog")
        self.zoom_until_saveable()
        self.only_one(PICTURE)
        self.click(PICTURE, "push button", "Save")
        self.window_closes(PICTURE)
        if any(w[1] == PICKER for w in d.stacking()):
            raise StepFailed("a file picker is up again after the picture was saved (windows from the top: %s)"
                             % d.windows_up())
        wait_until("the photo in the designer's slot (its hint gone)",
                   lambda: d.gone(p.designer, "label", SLOT_HINT), 30)
        self.look("designer-with-photo")

        if p.preview:
            button, preview = p.preview
            self.at("the print preview")
            self.click(p.designer, "push button", button)
            d.wait_window(preview, 60)
            d.centred_over(preview, p.designer)
            d.wait_control(preview, "push button", "Close")
            self.look("preview")
            self.click(preview, "push button", "Close")
            self.window_closes(preview)

        self.at("Order and the approval")
        self.click(p.designer, "push button", p.order)
        d.wait_window(APPROVAL, 60)
        d.centred_over(APPROVAL, p.designer)
        self.look("approval")
        self.click(APPROVAL, "push button", "I Agree")

        self.at("the order number and Send")
        d.wait_window(ORDER, 60)
        d.centred_over(ORDER, p.designer)
        number = d.wait_control(ORDER, "text", beside="Your Order Number:")
        self.look("order-screen")
        d.type_into(number, ORDER_NUMBER)
        self.click(ORDER, "push button", "Send")

        self.at("the upload")
        # The upload screen may retitle itself while it sends.
        upload = d.wait_window_of([p.upload, p.upload + " - Please wait", p.finished_title], 120)
        d.centred_over(upload, p.designer)
        if p.finished_title:
            d.wait_window(p.finished_title, 120)
            upload = p.finished_title
        if p.finished_label:
            d.wait_control(upload, "label", p.finished_label, timeout=120, enabled=False)
        self.look("upload-finished")
        self.click(upload, "push button", "Close")
        self.window_closes(upload)
        if p.order_screen_stays:
            self.click(ORDER, "push button", "Close")
            self.window_closes(ORDER)
        return start_month


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--product", choices=sorted(PRODUCTS), default="wall")
    parser.add_argument("--tree", required=True, help="the build's program tree (build/Orlenda)")
    parser.add_argument("--ftp-server", required=True, help="the loopback FTP server script")
    parser.add_argument("--shots", required=True, help="folder for the screenshots of a failed step")
    parser.add_argument("--deadline", type=int, default=240, help="seconds the whole road may take")
    parser.add_argument("--look", action="store_true", help="also keep a screenshot of every screen passed")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    def out_of_time(signum, frame):
        raise StepFailed("the road took longer than %d s" % args.deadline)

    def stopped(signum, frame):
        raise StepFailed("the road was stopped from outside")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(args.deadline)

    # The screenshots left are this run's only.
    if os.path.isdir(args.shots):
        for old in os.listdir(args.shots):
            if old.endswith(".png"):
                os.remove(os.path.join(args.shots, old))
    work = work_folder()
    desk = Desktop(work, args.shots)
    product = PRODUCTS[args.product]
    road = Road(desk, product, args.look)
    ftp = None
    program = None
    passwords = ("owner " + secrets.token_hex(4), "user" + secrets.token_hex(4))
    try:
        tree = fresh_tree(args.tree, work)
        ftp = FtpServer(args.ftp_server, work, args.deadline + 30)
        write_settings(tree, ftp, passwords)
        photo = os.path.join(work, "photo-%s.jpg" % product.photo)
        make_photo(photo, product.photo)
        desk.start()
        program = desk.launch("orlenda", [os.path.join(tree, "program", "orlenda")],
                              os.path.join(work, "orlenda.log"), watch=True)
        start_month = road.travel(photo)
        road.at("the order's files on the FTP server")
        files = check_order_files(ftp.home, product.files(product.project, start_month), passwords[1])
        print("the %s road passed: %d order files arrived whole" % (args.product, len(files)))
        return 0
    except StepFailed as failure:
        return fail(desk, road, program, work, str(failure))
    except Exception:
        return fail(desk, road, program, work, traceback.format_exc())
    finally:
        signal.alarm(0)
        desk.stop()
        if ftp:
            ftp.stop()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def fail(desk, road, program, work, why):
    print("FAILED at the step %s: %s" % (road.step, why), file=sys.stderr)
    try:
        print("windows up, from the top: %s" % desk.windows_up(), file=sys.stderr)
        print("screenshot: %s" % desk.screenshot("failed"), file=sys.stderr)
    except Exception as e:
        print("no screenshot: %s" % e, file=sys.stderr)
    if program is not None and program.poll() is not None:
        print("the program ended with %s" % program.returncode, file=sys.stderr)
    log = os.path.join(work, "orlenda.log")
    if os.path.exists(log):
        print("the program's log (last lines):\n" + "".join(open(log, errors="replace").readlines()[-20:]),
              file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
