# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one turn of the running game with real key presses while a listener hears the
# accessibility bus, as with a screen reader, an on-screen keyboard or a magnifier running:
# the greeting, a quick burst of letters during the frown (wrong, right, wrong, tried before), a
# wrong and a right whole word, a word lost by nine quick wrong letters, a new pupil and a choice
# of level. Checks that every typed answer counts and what the game tells of each step.
#   play_by_keys.py [--orca-log FILE] [HEARD_FILE]     writes the sentences told to HEARD_FILE
# With Orca's log, every key waits until Orca has had its say about the one before, as a pupil
# listening would (the burst's keys excepted).
import os
import re
import sys
import time

import pyatspi

import keyboard
from orca_log import SPOKEN
from game_bus import (TIMEOUT, button, fail, find, find_game, listening, plain, press, pump,
                      quiet_log, texts_of, wait_closed, wait_for, window_called)

told = []  # what the game's notification said, each time it came up
focus = [None]  # where the last focus event put the focus, as a screen reader follows it


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            focus[0] = source
        elif event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            told.append(source.name)
    except Exception:  # the source may be gone by now
        pass


keys = []  # what the key listener heard


def on_key(event):
    keys.append(event.event_string)
    return False  # heard, and passed on


def at_window(app, title):
    """Gives the window the keyboard as soon as the X server has it, as a window manager would,
    then waits for it on the bus: the game tells what is new once its window is active, and
    finding a window on the bus takes many calls, seconds on a busy machine."""
    wait_for("X window " + title, lambda: keyboard.focus_window(title))
    window = wait_for("window " + title, lambda: window_called(app, title))
    if title == "Raadsloep":  # the main window, not a box of the same name
        window = wait_for("main window", lambda: find(
            app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and plain(n.name) == title))

    def active():
        window.clearCache()
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            return True
        keyboard.focus_window(title)  # again: the window may have come up after the last try
        pumping(0.2)
        return False
    end = time.monotonic() + TIMEOUT
    while not active():
        if time.monotonic() > end:
            fail("no active %s: the keyboard is at %r, its states are %s" %
                 (title, keyboard.focus_title(), window.getState().getStates()))
        pump()
    return window


def named(window, role, start):
    return find(window, lambda n: n.getRole() == role and plain(n.name).startswith(start))


def focused():
    return focus[0]


def tab_to(window, name):
    """Tabs on until the focus is on the control called `name`."""
    seen = []
    for _ in range(30):
        now = wait_for("focus", focused)
        if now.name == name:
            return now
        seen.append(now.name)
        keyboard.key("Tab")
        wait_for("the focus moved on from %r (X focus %r)" % (now.name, keyboard.focus_title()),
                 lambda: focused() != now)
    fail("Tab never reaches %s; the focus went %r" % (name, seen))


def pumping(seconds):
    """Waits, handling the bus's events meanwhile: a key listener must answer at once."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        time.sleep(0.01)


class OrcaSpeech:
    """What Orca has said, read from its debug log as it grows, and how far the script has
    followed it."""

    def __init__(self, path):
        self.path = path
        self.read = 0
        self.said = []
        self.followed = 0  # the lines of `said` that a sentence waited for was found in or after
        self.told_followed = 0  # how many of the game's sentences were followed so far

    def said_next(self, sentence):
        """Whether Orca has read out the notification that says exactly this, after the last one
        found; then the next one is looked for after it."""
        if os.path.exists(self.path):
            with open(self.path, "rb") as log:
                log.seek(self.read)
                lines = log.read().split(b"\n")
            complete = lines[:-1]  # the last line may still be written
            self.read += sum(len(line) + 1 for line in complete)
            for line in complete:
                spoken = SPOKEN.search(line.decode("utf-8", "replace"))
                if spoken:
                    self.said.append(spoken.group(1))
        wanted = "notification " + sentence
        for at in range(self.followed, len(self.said)):
            if self.said[at] == wanted:
                self.followed = at + 1
                return True
        return False


orca = [None]  # OrcaSpeech while Orca runs


def said_by_orca(sentence):
    """Waits until Orca has read out the notification: Orca reads one when it comes to its
    event, so one that the game replaced before is never said."""
    before = orca[0].said[orca[0].followed - 1] if orca[0].followed else None
    wait_for("%r said by Orca after %r" % (sentence, before), lambda: orca[0].said_next(sentence))
    if told and told[-1] == sentence:
        orca[0].told_followed = len(told)


def heard(sentence):
    """Waits until the game has told it and, with Orca running, until Orca has said it."""
    wait_for("%r told (told so far: %r)" % (sentence, told), lambda: sentence in told)
    if orca[0] is not None:
        said_by_orca(sentence)


def orca_caught_up(orca_log):
    """Before a key, with Orca running: Orca has said the last sentence the game told, which a
    key that makes the game tell the next one would otherwise take away, and has then been quiet
    for a moment (a quiet log alone may only mean that Orca, on a busy machine, has had no
    core)."""
    if len(told) > orca[0].told_followed:
        said_by_orca(told[-1])
    quiet_log(orca_log)


def main():
    args = sys.argv[1:]
    keyboard.pause = pumping
    orca_log = None
    if args[:1] == ["--orca-log"]:
        orca_log = args[1]
        orca[0] = OrcaSpeech(orca_log)
        keyboard.before_key = lambda: orca_caught_up(orca_log)
        args = args[2:]
    out = args[0] if args else None
    for kind in ("object:state-changed:showing", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    if orca_log is None:
        # Every key goes past a listener first, as with a screen reader or on-screen keyboard.
        pyatspi.Registry.registerKeystrokeListener(
            on_key, mask=pyatspi.allModifiers(),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
            preemptive=True)
    listening()
    app = find_game()

    at_window(app, "Welkom bij Raadsloep !")
    keyboard.type_text("Toets\n")
    window = at_window(app, "Raadsloep")
    wait_for("the name typed", lambda: named(window, pyatspi.ROLE_PANEL, "Score van Toets"))
    gallows = named(window, pyatspi.ROLE_IMAGE, "Galg:")
    word = named(window, pyatspi.ROLE_LABEL, "Raad het woord:")
    letters = named(window, pyatspi.ROLE_LIST, "Letters om te kiezen")
    score = named(window, pyatspi.ROLE_LABEL, "0 goed in")

    def after(what, probe):
        wait_for(what, probe)
        # The pirate frowns for a second after a wrong guess; picks then count for nothing.
        wait_for("the frown over", lambda: gallows.description.startswith("De piraat staat"))

    heard("Hallo Toets. Een nieuw woord van 3 letters.")

    # A quick pupil, 100 ms a key: all but the first come during the frown, and none is lost.
    # Guesses judged at one moment are told in one sentence; how they fall depends on the pace.
    told_before = len(told)
    keyboard.burst("eaoe")
    heard("e had je al.")
    judged = re.findall(r"(\w) (is goed|is fout|had je al)\.", " ".join(told[told_before:]))
    if judged != [("e", "is fout"), ("a", "is goed"), ("o", "is fout"), ("e", "had je al")]:
        fail("the letters typed during the frown were not each judged and told in order: %r" %
             told[told_before:])
    if "3 letters: open, a, open. Galg: 2 van de 9 delen." not in " ".join(told[told_before:]):
        fail("the word and the gallows after the burst were not told: %r" % told[told_before:])
    after("the burst judged", lambda: gallows.name == "Galg: 2 van de 9 delen")
    if letters.childCount != 23:
        fail("a letter typed during the frown was lost or counted twice: %d letters left" %
             letters.childCount)
    if focused().name != "Woord raden":  # where the focus was all the time
        fail("the letters typed moved the focus to %s %r" %
             (focused().getRoleName(), focused().name))

    tab_to(window, "Woord raden")
    guess_word(app, "boom")
    window = at_window(app, "Raadsloep")
    after("a wrong word counted", lambda: gallows.name == "Galg: 3 van de 9 delen")
    heard("boom is fout. 3 letters: open, a, open. Galg: 3 van de 9 delen.")
    guess_word(app, "kat")
    win = at_window(app, "Prima Toets !")
    if "Je hebt het GOED!" not in texts_of(win):
        fail("the win is not read out: %r" % texts_of(win))
    keyboard.key("Return")
    wait_closed(app, "Prima Toets !")
    window = at_window(app, "Raadsloep")
    wait_for("the win counted", lambda: score.name == "1 goed in 1 beurt")
    heard("Een nieuw woord van 3 letters.")

    # Ten wrong letters typed quickly: the ninth hangs, and the tenth goes with the turn.
    told_before = len(told)
    keyboard.burst("bcdfghjlmn")
    lose = at_window(app, "Jammer Toets , je hangt !")
    if not any("het goede woord was:  kat" in text for text in texts_of(lose)):
        fail("the lost word is not read out: %r" % texts_of(lose))
    keyboard.key("Return")
    wait_closed(app, "Jammer Toets , je hangt !")
    window = at_window(app, "Raadsloep")
    wait_for("the loss counted", lambda: score.name == "1 goed in 2 beurten")
    wait_for("the new word told", lambda: told[-1:] == ["Een nieuw woord van 3 letters."])
    judged = [t.split(" ")[0] for t in told[told_before:] if " is fout" in t]
    if "".join(judged) != "bcdfghjlm" or letters.childCount != 26:
        fail("the nine wrong letters were not judged in order, or the rest was kept: %r, %d "
             "letters" % (told[told_before:], letters.childCount))

    tab_to(window, "Nieuwe leerling")
    keyboard.key("space")
    at_window(app, "Welkom bij Raadsloep !")
    keyboard.key("a", "Control_L")
    keyboard.type_text("Anna\n")
    window = at_window(app, "Raadsloep")
    wait_for("the new name", lambda: named(window, pyatspi.ROLE_PANEL, "Score van Anna"))
    wait_for("the count afresh", lambda: score.name == "0 goed in 0 beurten")
    heard("Hallo Anna. Een nieuw woord van 3 letters.")

    tab_to(window, "Nivo 2")
    keyboard.key("space")
    wait_for("level 2 chosen", lambda: named(window, pyatspi.ROLE_LABEL, "nivo 2"))
    heard("groep 3, nivo 2: een nieuw woord van 3 letters.")
    now = wait_for("focus", focused)
    if now.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
        fail("after a choice the focus is on %s %r, not in the letter row" %
             (now.getRoleName(), now.name))

    if keyboard.before_key is not None:
        keyboard.before_key()  # the last step heard before the game stops
    press(button(window, "Stoppen"), "Press")
    stop = wait_for("stop question", lambda: window_called(app, "Wat maak je me nou ?!"))
    press(button(stop, "Ja"), "Press")
    if out == "-":
        print("\n".join(told))
    elif out:
        with open(out, "w", encoding="utf-8") as file:
            file.write("\n".join(told) + "\n")
    print("played a turn by keys: %d sentences told, %d key events heard by the listener" %
          (len(told), len(keys)))


def word_box_shown(node):
    return (node.getRole() == pyatspi.ROLE_DIALOG and plain(node.name) == "Raadsloep"
            and node.getState().contains(pyatspi.STATE_SHOWING))


def guess_word(app, typed):
    """Return on "Woord raden", the word typed into its box and Return again."""
    keyboard.key("Return")
    wait_for("the word box", lambda: find(app, word_box_shown))
    wait_for("X window of the word box", lambda: keyboard.focus_window("Raadsloep"))
    keyboard.type_text(typed + "\n")
    wait_for("the word box closed", lambda: not find(app, word_box_shown))


main()
