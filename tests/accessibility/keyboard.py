# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Real key presses through the X server's XTEST extension, as a pupil's keyboard makes them:
# they reach the game by the window with the input focus, past whatever listens on the bus.
import time

from Xlib import XK, X, display, protocol
from Xlib.ext import xtest

_display = display.Display()
_NAMED = {" ": "space", "\n": "Return", "\t": "Tab"}
before_key = None  # called before every key press: a screen reader may need to catch up
pause = time.sleep  # waits between keys; a listener on the bus may want its events handled


def _keycode(keysym_name):
    keysym = XK.string_to_keysym(keysym_name)
    code = _display.keysym_to_keycode(keysym)
    if not code:
        raise ValueError("no key for " + keysym_name)
    return code


def _press(code):
    xtest.fake_input(_display, X.KeyPress, code)
    xtest.fake_input(_display, X.KeyRelease, code)


def key(name, modifier=None):
    """Presses one key by its X name ("Return", "Tab", "a"), with a modifier key held."""
    if before_key is not None:
        before_key()
    held = _keycode(modifier) if modifier else None
    if held:
        xtest.fake_input(_display, X.KeyPress, held)
    _press(_keycode(name))
    if held:
        xtest.fake_input(_display, X.KeyRelease, held)
    _display.sync()
    pause(0.05)


def type_text(text):
    """Types plain letters, blanks and Return, shifting for capitals."""
    for char in text:
        if char in _NAMED:
            key(_NAMED[char])
        elif char.isupper():
            key(char.lower(), "Shift_L")
        else:
            key(char)


def burst(text, gap=0.1):
    """Types plain letters `gap` seconds apart, as a quick pupil does: a screen reader may be
    talking meanwhile, and the keys do not wait for it."""
    global before_key
    waiting, before_key = before_key, None
    try:
        for char in text:
            key(char)
            pause(max(0.0, gap - 0.05))
    finally:
        before_key = waiting


def _title(window):
    utf8 = window.get_full_property(_display.intern_atom("_NET_WM_NAME"),
                                    _display.intern_atom("UTF8_STRING"))
    if utf8 is None:
        return window.get_wm_name()
    value = utf8.value
    return value.decode("utf-8") if isinstance(value, bytes) else value


def _named(window, title, depth=0):
    """The viewable window below `window` whose title is `title`, as a window manager sees it."""
    try:
        name = _title(window)
        viewable = window.get_attributes().map_state == X.IsViewable
    except Exception:  # gone meanwhile
        return None
    if viewable and name is not None and name.replace("\u2068", "").replace("\u2069", "") == title:
        return window
    if depth > 1:
        return None
    for child in reversed(window.query_tree().children):  # the topmost first
        found = _named(child, title, depth + 1)
        if found is not None:
            return found
    return None


def focus_window(title):
    """Gives the keyboard to the window called `title`, as a window manager does when a window
    comes up; the test's display has none. True when such a window was there."""
    window = _named(_display.screen().root, title)
    if window is None:
        return False
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    _display.sync()
    return True


def focus_title():
    focus = _display.get_input_focus().focus
    try:
        return _title(focus)
    except Exception:
        return str(focus)


def focus_window_id():
    """The X id of the window that has the keyboard."""
    return _display.get_input_focus().focus.id


def close_window(title):
    """Asks the window called `title` to close, as a window manager does for Alt+F4 or its close
    button. True when such a window was there."""
    window = _named(_display.screen().root, title)
    if window is None:
        return False
    protocols = _display.intern_atom("WM_PROTOCOLS")
    delete = _display.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    _display.sync()
    return True
