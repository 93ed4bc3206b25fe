"""The X server spoken to from inside the harness (libX11 and the XTest
extension through ctypes): clicks, keys, window look-ups and captures of a
window's pixels without starting a program for each, so the time a step
reports holds next to nothing of the harness's own.

Clicks and keys go through XTest as xdotool sends them; a capture is the
window's pixels as `xwd -id` reads them (XGetImage of the whole window);
a window is found by its title among the window manager's clients that
are mapped, as `xdotool search --onlyvisible --name` finds it."""

import ctypes
import ctypes.util

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

ALL_PLANES = ctypes.c_ulong(0xFFFFFFFFFFFFFFFF)
Z_PIXMAP = 2
IS_VIEWABLE = 2
ANY_PROPERTY_TYPE = 0


class _XImage(ctypes.Structure):
    # Only the leading fields are read; the rest of the structure is the library's.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", _Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, _Display, ctypes.c_void_p)

_x11.XOpenDisplay.restype = _Display
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = _Window
_x11.XDefaultRootWindow.argtypes = [_Display]
_x11.XInternAtom.restype = _Atom
_x11.XInternAtom.argtypes = [_Display, ctypes.c_char_p, ctypes.c_int]
_x11.XGetWindowProperty.argtypes = [_Display, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, _Atom,
                                    ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_void_p)]
_x11.XGetWindowAttributes.argtypes = [_Display, _Window, ctypes.POINTER(_XWindowAttributes)]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_x11.XTranslateCoordinates.argtypes = [_Display, _Window, _Window, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(_Window)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [_Display, ctypes.c_int]
_x11.XFlush.argtypes = [_Display]
_x11.XSetErrorHandler.restype = ctypes.c_void_p
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [_Display, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [_Display, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [_Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [_Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

_errors = []


@_ERROR_HANDLER
def _note_error(display, event):
    # A window that goes away between a look-up and a read is no fault of
    # the step: the caller sees None and looks again.
    _errors.append(event)
    return 0


class XDirect:
    """One connection to the X server of `display` (":N")."""

    def __init__(self, display):
        self.display = _x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open the X display %s" % display)
        _x11.XSetErrorHandler(_note_error)
        self.root = _x11.XDefaultRootWindow(self.display)
        self._atoms = {}

    def _atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _x11.XInternAtom(self.display, name.encode(), 0)
        return self._atoms[name]

    def _property(self, window, name):
        """(format, raw bytes) of a window property, or None."""
        kind, fmt = _Atom(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _x11.XGetWindowProperty(self.display, window, self._atom(name), 0, 1 << 20, 0, ANY_PROPERTY_TYPE,
                                         ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                         ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            # Items of format 32 are longs in the client's memory.
            size = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}.get(fmt.value, 1)
            return fmt.value, ctypes.string_at(data.value, count.value * size)
        finally:
            _x11.XFree(data)

    def _sync(self):
        del _errors[:]
        _x11.XSync(self.display, 0)
        return not _errors

    # --- windows -------------------------------------------------------

    def clients(self):
        """The window manager's client windows, oldest first."""
        found = self._property(self.root, "_NET_CLIENT_LIST")
        if found is None:
            return []
        fmt, raw = found
        return list((ctypes.c_ulong * (len(raw) // ctypes.sizeof(ctypes.c_ulong))).from_buffer_copy(raw))

    def title(self, window):
        for name in ("_NET_WM_NAME", "WM_NAME"):
            found = self._property(window, name)
            if found is not None:
                return found[1].decode("utf-8", "replace")
        return None

    def attributes(self, window):
        attributes = _XWindowAttributes()
        del _errors[:]
        status = _x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes))
        return attributes if status and not _errors else None

    def viewable(self, window):
        attributes = self.attributes(window)
        return attributes is not None and attributes.map_state == IS_VIEWABLE

    def windows_titled(self, title):
        """The mapped client windows of exactly this title."""
        self._sync()
        return [w for w in self.clients() if self.title(w) == title and self.viewable(w)]

    # --- pixels --------------------------------------------------------

    def capture(self, window):
        """The window's pixels (bytes) as they are now, or None when it
        cannot be read (gone, not mapped)."""
        attributes = self.attributes(window)
        if attributes is None or attributes.map_state != IS_VIEWABLE:
            return None
        # The part of the window on the screen, as xwd clips it: the server
        # refuses a rectangle that reaches past the screen's edge.
        screen = self.attributes(self.root)
        x, y, child = ctypes.c_int(), ctypes.c_int(), _Window()
        del _errors[:]
        _x11.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(child))
        if screen is None or _errors:
            return None
        left, top = max(0, -x.value), max(0, -y.value)
        width = min(attributes.width, screen.width - x.value) - left
        height = min(attributes.height, screen.height - y.value) - top
        if width <= 0 or height <= 0:
            return None
        image = _x11.XGetImage(self.display, window, left, top, width, height, ALL_PLANES, Z_PIXMAP)
        if not image or _errors:
            return None
        try:
            picture = image.contents
            return ctypes.string_at(picture.data, picture.bytes_per_line * picture.height)
        finally:
            _x11.XDestroyImage(image)

    # --- input ---------------------------------------------------------

    def click(self, x, y, button=1):
        """Moves the pointer to (x, y) and presses and releases `button`
        there; returns once the server has the events."""
        _xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        _xtst.XTestFakeButtonEvent(self.display, button, 1, 0)
        _xtst.XTestFakeButtonEvent(self.display, button, 0, 0)
        _x11.XSync(self.display, 0)

    def key(self, name):
        """Presses and releases the key of the keysym `name` ("Return")."""
        code = _x11.XKeysymToKeycode(self.display, _x11.XStringToKeysym(name.encode()))
        if not code:
            raise ValueError("no key for the keysym %s" % name)
        _xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        _xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        _x11.XSync(self.display, 0)
