# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the accessibility tests share: finding the game, its windows and controls on the bus,
# waiting for a change while letting events in, and failing with what a reader would find.
import os
import sys
import time

import pyatspi
from gi.repository import GLib

# How long a step may take before the test fails, in seconds: a second or less when all is well,
# many times that on a busy machine; the wait ends as soon as the change comes.
TIMEOUT = 60.0
game = []  # the game's application object, once found


def fail(why):
    print("FAILED: " + why, file=sys.stderr)
    if game:  # what a reader would have found instead
        shown = []
        try:
            dump(game[0], shown)
        except Exception:
            pass
        print("\n".join(shown), file=sys.stderr)
    sys.exit(1)


def listening():
    """Says that the script's listeners are on the bus (run_turn.sh starts the game then)."""
    ready = os.environ.get("RAADSLOEP_LISTENING")
    if ready:
        open(ready, "w").close()


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def quiet_log(path, quiet=0.3, longest=TIMEOUT):
    """Returns once the log has not grown for `quiet` seconds: its writer is idle."""
    end = time.monotonic() + longest
    size = -1
    still_since = time.monotonic()
    while time.monotonic() < end:
        now = os.path.getsize(path) if os.path.exists(path) else 0
        if now != size:
            size = now
            still_since = time.monotonic()
        elif time.monotonic() - still_since >= quiet:
            return
        pump()
        time.sleep(0.05)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it gives something true, letting events in meanwhile."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # a window closing under us; try again
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("no " + what)


def find(root, test, depth=0):
    if root is None or depth > 12:
        return None
    if test(root):
        return root
    for child in root:
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def plain(text):
    """A name as heard: without the marks that isolate a pupil's name in its own direction."""
    return text.replace("\u2068", "").replace("\u2069", "")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def the_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "raadsloep":
            return app
    return None


def find_game():
    app = wait_for("game on the accessibility bus", the_game)
    game.append(app)
    return app


def window_called(app, title):
    return find(app, lambda n: plain(n.name) == title and showing(n)
                and n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME))


def wait_closed(app, title):
    def closed():
        try:
            return not window_called(app, title)
        except Exception:  # the game itself is gone
            return True
    wait_for("closing of " + title, closed)


def press(node, action):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return
    fail("%r has no action %s" % (node.name, action))


def button(window, name):
    found = find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
    if found is None:
        fail("no button " + name)
    return found


def texts_of(window):
    """What a reader says of a box: its name, description and every label in it."""
    said = [window.name, window.description]
    find(window, lambda n: said.append(n.name) if n.getRole() == pyatspi.ROLE_LABEL else False)
    return [plain(t) for t in said if t]


def dump(node, out, depth=0):
    """The tree as a reader meets it: role, name and description of what is shown."""
    if not showing(node):
        return
    line = "  " * depth + "[%s] %s" % (node.getRoleName(), plain(node.name))
    if node.description:
        line += " -- " + node.description
    if node.getRole() == pyatspi.ROLE_LIST:
        letters = [item.name for item in node]
        out.append(line + "  {%d: %s}" % (len(letters), " ".join(letters)))
        return
    out.append(line)
    for child in node:
        dump(child, out, depth + 1)
