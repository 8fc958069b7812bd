# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one turn of the running game by its accessibility tree, as a screen reader user would:
# answers the name prompt, picks letters from the list by name, reads the word, the gallows and
# the pirate back, hears the win, then stops the game. Writes the tree it saw to argv[1].
import sys

import pyatspi

from game_bus import (button, dump, fail, find, find_game, listening, plain, press, pump,
                      texts_of, wait_closed, wait_for, window_called)

events = []  # (kind, role, name) of every name or description change heard


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name))
    except Exception:  # the source may be gone by now
        pass


def answer_box(app, title, answer):
    box = wait_for("box " + title, lambda: window_called(app, title))
    if box.getRole() != pyatspi.ROLE_ALERT:  # a reader says an alert's whole text at once
        fail("%s is a %s, not an alert" % (title, box.getRoleName()))
    said = texts_of(box)
    press(button(box, answer), "Press")
    wait_closed(app, title)
    return said


def main():
    tree_file = sys.argv[1] if len(sys.argv) > 1 else "-"
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    listening()

    app = find_game()

    # The name prompt comes after the splash: typed into its entry, confirmed with OK.
    prompt = wait_for("name prompt", lambda: window_called(app, "Welkom bij Raadsloep !"))
    entry = find(prompt, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
    if entry is None:
        fail("no entry in the name prompt")
    if entry.name != "Hoe heet je ?":
        fail("the name field does not say its question: %r" % entry.name)
    entry.queryEditableText().setTextContents("Toets")
    press(button(prompt, "OK"), "Press")

    window = wait_for("main window", lambda: window_called(app, "Raadsloep"))
    letters = wait_for("letter list", lambda: find(
        window, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Letters om te kiezen"))
    word = find(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                and n.name.startswith("Raad het woord:"))
    gallows = find(window, lambda n: n.name.startswith("Galg:"))
    score = find(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL and " goed in " in n.name)
    if None in (word, gallows, score):
        fail("the word, the gallows or the score line has no name")
    wait_for("frame caption", lambda: find(window, lambda n: plain(n.name) == "Score van Toets"))

    tree = []
    dump(app, tree)

    def pick(letter):
        item = find(letters, lambda n: n.getRole() == pyatspi.ROLE_LIST_ITEM and n.name == letter)
        if item is None:
            fail("no letter %s in the list" % letter)
        press(item, "Toggle")  # selecting an entry picks it
        wait_for("%s gone from the list" % letter,
                 lambda: all(child.name != letter for child in letters))

    heard = []

    def expect(node, text, attribute="name"):
        got = wait_for("%s %r (still %r)" % (attribute, text, getattr(node, attribute)),
                       lambda: getattr(node, attribute) == text and text)
        heard.append(got)

    expect(word, "Raad het woord: 3 letters, nog geen letter geraden")
    pick("a")
    expect(word, "Raad het woord: 3 letters: open, a, open")
    expect(letters, "Galg: 0 van de 9 delen. Al geprobeerd: a. Groep 3, nivo 1.",
           "description")
    pick("e")
    expect(gallows, "Galg: 1 van de 9 delen")
    expect(gallows, "De piraat kijkt boos en roept: Mispoes ! Een witte wolk boven de galg.",
           "description")
    expect(gallows, "De piraat staat rustig op het strand. Een witte wolk boven de galg.",
           "description")
    pick("k")
    expect(word, "Raad het woord: 3 letters: k, a, open")
    pick("t")
    win = answer_box(app, "Prima Toets !", "OK")
    if "Je hebt het GOED!" not in win:
        fail("the win is not read out: %r" % win)
    heard.append(" / ".join(win))
    expect(score, "1 goed in 1 beurt")
    expect(word, "Raad het woord: 3 letters, nog geen letter geraden")
    expect(gallows, "Galg: 0 van de 9 delen")

    pump()
    for kind, expected in (("name", "Raad het woord: 3 letters: open, a, open"),
                           ("name", "Galg: 1 van de 9 delen"), ("name", "1 goed in 1 beurt"),
                           ("description", "Letters om te kiezen"),
                           ("description", "Galg: 1 van de 9 delen")):
        if not any(k.endswith("accessible-" + kind) and n == expected for k, _, n in events):
            fail("no %s change of %r was told; heard %r" % (kind, expected, events))

    press(button(window, "Stoppen"), "Press")
    stop = answer_box(app, "Wat maak je me nou ?!", "Ja")
    if "Wil je echt stoppen ?" not in stop:
        fail("the stop question is not read out: %r" % stop)
    heard.append(" / ".join(stop))

    report = ["The game as a screen reader sees it:"] + tree + ["", "One turn, as heard:"]
    report += ["  " + text for text in heard]
    text = "\n".join(report) + "\n"
    if tree_file == "-":
        sys.stdout.write(text)
    else:
        with open(tree_file, "w", encoding="utf-8") as out:
            out.write(text)
    print("played a turn through the accessibility bus: %d changes heard" % len(events))


main()
