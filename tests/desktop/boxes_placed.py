# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens every kind of box of the running game several times through the accessibility bus and
# finds where the window manager put each: its frame centred over the frame of the game's window
# (over the screen while that window is not up yet) and wholly on the screen. The game's window is
# maximised for the first rounds and restored to its small frame for the last.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))

import pyatspi  # noqa: E402
from Xlib import X, Xatom, display  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

import keyboard  # noqa: E402
from game_bus import button, fail, find, find_game, plain, press, showing, wait_for  # noqa: E402

TOLERANCE = 3  # pixels: a half rounded either way, on either side
MAXIMISED_ROUNDS = 2
RESTORED_ROUNDS = 1
NAME_TITLE = "Welkom bij Raadsloep !"

x = display.Display()
root = x.screen().root
SCREEN = (0, 0, root.get_geometry().width, root.get_geometry().height)


def atom(name):
    return x.intern_atom(name)


# --- The X side: the windows as the window manager framed them.

def title(window):
    utf8 = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
    value = utf8.value if utf8 is not None else window.get_wm_name()
    value = value.decode("utf-8") if isinstance(value, bytes) else value
    return plain(value or "")


def clients():
    """The windows the window manager manages, oldest first."""
    listed = root.get_full_property(atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
    return [] if listed is None else [x.create_resource_object("window", w) for w in listed.value]


def frame_rect(window):
    """(left, top, width, height) of the window's frame on the screen, borders included; None
    while the frame is not shown."""
    frame = window
    while True:
        parent = frame.query_tree().parent
        if parent.id == root.id:
            break
        frame = parent
    if frame.get_attributes().map_state != X.IsViewable:
        return None
    g = frame.get_geometry()
    return (g.x, g.y, g.width + 2 * g.border_width, g.height + 2 * g.border_width)


def maximised(window):
    state = window.get_full_property(atom("_NET_WM_STATE"), Xatom.ATOM)
    wanted = {atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ")}
    return state is not None and wanted <= set(state.value)


def restore(window):
    """Asks the window manager to restore the window, as its title bar's button would."""
    data = [0, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]
    message = xevent.ClientMessage(window=window, client_type=atom("_NET_WM_STATE"),
                                   data=(32, data))
    root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    x.flush()


def new_client(called, besides):
    for window in clients():
        if window.id not in besides and title(window) == called and frame_rect(window):
            return window
    return None


# --- The accessibility side: opening and answering the boxes.

app = None
main_window = None  # the game's window on the bus


def top_window(called, roles):
    for window in app:
        if window is not None and plain(window.name) == called and window.getRole() in roles \
                and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def click(name):
    """Presses a button of the game's window, once it can be pressed."""
    def press_it():
        found = wait_for("button " + name, lambda: find(
            main_window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name
            and n.getState().contains(pyatspi.STATE_ENABLED)))
        press(found, "Press")
    return press_it


def menu(access_key):
    """Chooses an item of the Info menu by its access key, as a pupil would: an item chosen
    through the bus opens its box inside that call, which would then wait for the box. The keys
    wait for the game's window to have the keyboard back after the last box, and the access key
    for the menu: on a busy machine they would otherwise go astray, or reach the window as a
    guess."""
    def active():
        main_window.clearCache()
        return main_window.getState().contains(pyatspi.STATE_ACTIVE)

    def choose():
        wait_for("the game's window active", active)
        keyboard.key("i", "Alt_L")
        wait_for("the Info menu open", lambda: find(
            main_window, lambda n: n.getRole() == pyatspi.ROLE_POPUP_MENU and showing(n)))
        keyboard.key(access_key)
    return choose


def pressing(name):
    return lambda box: press(button(box, name), "Press")


def typing(text):
    def answer(box):
        entry = find(box, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
        if entry is None:
            fail("no field in " + box.name)
        entry.queryEditableText().setTextContents(text)
        press(button(box, "OK"), "Press")
    return answer


WRONG = (click("Woord raden"), "Raadsloep", typing("fout"))
# Each kind of box, and how it is opened: the steps that open and answer one box after another
# (without an opener, a box follows the one before by itself), then what sets the game back.
KINDS = [
    ("name prompt", [(click("Nieuwe leerling"), NAME_TITLE, typing("Toets"))], None),
    ("name too long", [(click("Nieuwe leerling"), NAME_TITLE, typing("Toetsjetoetsje")),
                       (None, "Oeps !", pressing("OK")),
                       (None, NAME_TITLE, typing("Toets"))], None),
    ("word box, won", [(click("Woord raden"), "Raadsloep", typing("kat")),
                       (None, "Prima Toets !", pressing("OK"))], None),
    ("word boxes, lost", [WRONG] * 9 + [(None, "Jammer Toets , je hangt !", pressing("OK"))], None),
    ("information", [(menu("i"), "Kobalde's Raadsloep", pressing("OK"))], None),
    ("rules", [(menu("r"), "Kobalde's Raadsloep", pressing("OK"))], None),
    ("stop question", [(click("Stoppen"), "Wat maak je me nou ?!",
                        pressing("Nee"))], None),
    ("word file missing", [(click("Groep 4"), "Raadsloep", pressing("OK"))],
     click("Groep 3")),
    ("word file damaged", [(click("Groep 5"), "Raadsloep", pressing("OK"))],
     click("Groep 3")),
]
ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)

seen = {}  # kind of box -> how many were opened, and the farthest one stood from its place
faults = []


def offset(box, over):
    """How far the box stands from centred over `over` and kept on the screen, and whether it
    lies wholly on the screen."""
    left = over[0] + (over[2] - box[2]) / 2
    top = over[1] + (over[3] - box[3]) / 2
    left = min(max(left, SCREEN[0]), SCREEN[0] + SCREEN[2] - box[2])
    top = min(max(top, SCREEN[1]), SCREEN[1] + SCREEN[3] - box[3])
    inside = (box[0] >= SCREEN[0] and box[1] >= SCREEN[1] and box[0] + box[2] <= SCREEN[2]
              and box[1] + box[3] <= SCREEN[3])
    return (round(box[0] - left), round(box[1] - top)), inside


def judge(kind, places):
    """Keeps the worst of where one box stood, each (box, over): as it came up, as answered."""
    count, worst = seen.get(kind, (0, (0, 0)))
    for box, over in places:
        off, inside = offset(box, over)
        if abs(off[0]) + abs(off[1]) > abs(worst[0]) + abs(worst[1]):
            worst = off
        if abs(off[0]) > TOLERANCE or abs(off[1]) > TOLERANCE or not inside:
            faults.append("%s at %s, %s from centred over %s%s" % (
                kind, box, off, over, "" if inside else ", off the screen"))
    seen[kind] = (count + 1, worst)


def take(kind, step, over, besides):
    """Opens one box, looks where it stands when it comes up and when it is answered, and
    answers it."""
    opener, called, answer = step
    if opener is not None:
        opener()
    window = wait_for("box " + called, lambda: new_client(called, besides))
    places = [(frame_rect(window), over())]
    box = wait_for("box %s on the bus" % called, lambda: top_window(called, ROLES))
    places.append((frame_rect(window), over()))
    judge(kind, places)
    answer(box)
    wait_for("closing of " + called, lambda: window.id not in {w.id for w in clients()})


def main():
    global app, main_window
    app = find_game()
    take("name prompt at start", (None, NAME_TITLE, typing("Toets")), lambda: SCREEN, set())

    window = wait_for("game window, maximised", lambda: next(
        (w for w in clients() if title(w) == "Raadsloep" and maximised(w) and frame_rect(w)),
        None))
    main_window = wait_for("game window on the bus",
                           lambda: top_window("Raadsloep", (pyatspi.ROLE_FRAME,)))
    over = lambda: frame_rect(window)  # noqa: E731
    for lap in range(MAXIMISED_ROUNDS + RESTORED_ROUNDS):
        if lap == MAXIMISED_ROUNDS:
            # The game then puts its frame where it restores it; that request reaches the window
            # manager before any box that follows.
            restore(window)
            wait_for("game window restored", lambda: not maximised(window)
                     and frame_rect(window)[2] < SCREEN[2] // 2)
        for kind, steps, after in KINDS:
            for step in steps:
                take(kind, step, over, {window.id})
            if after is not None:
                after()

    for kind, (count, worst) in seen.items():
        print("  %-24s %2d boxes, at most %+d, %+d px from centred" % (kind, count, *worst))
    print("  game window last at %s on a screen of %dx%d" % ((over(),) + SCREEN[2:]))
    if faults:
        fail("%d placements off:\n  %s" % (len(faults), "\n  ".join(faults)))


main()
