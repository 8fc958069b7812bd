# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind teacher's steps in the running word-list editor, by real key presses while Orca runs:
# group 5 chosen with Down, a word typed into level 1 and added with Enter, back in the list the
# word deleted, the menu of the word the keyboard is then on opened with the menu key and closed
# with Escape, the words saved with Ctrl+S, the window closed. Every key waits until Orca has had
# its say about the one before, and each step until the editor shows its outcome.
#   edit_by_keys.py ORCA_DEBUG_FILE SAVED_FILE
import os
import sys

import pyatspi

import keyboard
from game_bus import fail, find, plain, quiet_log, wait_for

# The editor's window comes up with the group it was last at: a new user's first, group 3.
TITLE = "Groep %d \u2013 Raadsloep woordenlijsten"


def the_editor():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "raadsloep-woordenlijsten":
            return app
    return None


def named(app, role, name):
    return find(app, lambda n: n.getRole() == role and plain(n.name) == name)


menu = [None]  # the popup menu on the screen, as the bus told of it


def on_showing(event):
    # A menu going may be gone before its role can be asked: it is known by the one shown.
    if not event.detail1:
        if menu[0] is not None and event.source == menu[0]:
            menu[0] = None
    elif event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
        menu[0] = event.source


def main():
    orca_log, saved = sys.argv[1], sys.argv[2]
    keyboard.before_key = lambda: quiet_log(orca_log, longest=10.0)
    app = wait_for("the editor on the accessibility bus", the_editor)
    wait_for("the editor's window", lambda: keyboard.focus_window(TITLE % 3))
    group = wait_for("the group choice", lambda: find(
        app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX))

    for number in (4, 5):
        keyboard.key("Down")
        wait_for("group %d" % number,
                 lambda: group.clearCache() or plain(group.name) == "groep %d" % number)
    words = wait_for("level 1's list", lambda: named(app, pyatspi.ROLE_LIST, "Woorden van nivo 1"))

    keyboard.key("1", "Control_L")  # to level 1's words
    keyboard.key("Tab")  # its new-word field
    keyboard.type_text("zeilboot\n")
    wait_for("the word added", lambda: words.clearCache() or words.childCount == 3)
    field = named(app, pyatspi.ROLE_TEXT, "Nieuw woord voor nivo 1")
    if field is None or not field.getState().contains(pyatspi.STATE_FOCUSED):
        fail("after the word was added the keyboard is not in the field")

    keyboard.key("Tab", "Shift_L")  # back to the list, at the word added
    keyboard.key("Delete")
    wait_for("the word deleted", lambda: words.clearCache() or words.childCount == 2)

    # The word's menu, by the menu key, closed again with Escape.
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    keyboard.key("Menu")
    wait_for("the word's menu", lambda: menu[0])
    keyboard.key("Escape")
    wait_for("the word's menu closed", lambda: menu[0] is None)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    keyboard.key("s", "Control_L")
    wait_for("the words saved in " + saved, lambda: os.path.exists(saved))
    quiet_log(orca_log, longest=10.0)  # the save heard before the editor goes
    # Closed as Alt+F4 closes it under a window manager: a key that ends the program would
    # leave Qt's copy of it for the screen reader's key listener behind.
    if not keyboard.close_window(TITLE % 5):
        fail("no window %r to close" % (TITLE % 5))
    print("edited by keys: group 5 chosen, a word added and deleted, the words saved")


main()
