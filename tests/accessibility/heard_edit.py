# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Orca would have said while a blind teacher edited group 5 by keys, from its log:
#   heard_edit.py ORCA_DEBUG_FILE [OUT_FILE]
# Every step must be heard, in order; between two steps nothing may be said that is not so (the
# focus in a list while the keyboard is in a field); and no event of the editor may trip Orca up
# (an object where it wants a text, a value it cannot find). OUT_FILE gets every line spoken.
import re
import sys

from orca_log import read_log, untripped

# What a blind teacher must hear, step by step, each after the one before; and what must not be
# said between that step and the next.
STEPS = [
    ("the group choice with its group", r"^Groep:", None),
    ("the group chosen now", r"^groep 3\.", None),
    ("the next group", r"groep 4", None),
    ("group 5", r"groep 5", None),
    ("level 1's words", r"^Woorden van nivo 1", None),
    ("the word the keyboard is on", r"^kat\.", None),
    # The keyboard stays in the field when the word is added: the list is not said to have it.
    ("the new-word field", r"^Nieuw woord voor nivo 1", r"^Woorden van nivo 1"),
    ("the word added", r'"zeilboot" toegevoegd aan nivo 1; er zijn nu 3 woorden\.', None),
    ("level 1's words again, by Shift+Tab", r"^Woorden van nivo 1", None),
    ("the word added, where the keyboard is", r"^zeilboot\.", None),
    ("the word the keyboard is on after the deletion", r"^vis\.", None),
    ("the word deleted", r'"zeilboot" verwijderd uit nivo 1; er zijn nu 2 woorden\.', None),
    # The menu key opens the word's menu on its first entry; while it is open the screen reader
    # stays in it, not at the window behind it.
    ("the menu's first entry", r"^Wijzigen\.$", r"frame"),
    ("Escape", r"^escape", None),
    ("the word again, the menu closed", r"^vis\.", None),
    ("the save", r"(?<!niet )opgeslagen", None),
]


def main():
    spoken, tripped = read_log(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
    at = 0
    not_said = None  # what the step before forbids until this one is heard
    heard_at = {}
    for step, sentence, forbidden in STEPS:
        heard = re.compile(sentence, re.IGNORECASE)
        found = next((i for i in range(at, len(spoken)) if heard.search(spoken[i])), None)
        if found is None:
            print("FAILED: Orca did not say %r (%s) after %r; it said:\n  %s" %
                  (sentence, step, spoken[at - 1] if at else "", "\n  ".join(spoken[at:])),
                  file=sys.stderr)
            return 1
        wrong = [line for line in spoken[at:found] if not_said and not_said[1].search(line)]
        if wrong:
            print("FAILED: after %s Orca said %r" % (not_said[0], wrong), file=sys.stderr)
            return 1
        not_said = (step, re.compile(forbidden)) if forbidden else None
        heard_at[step] = found
        at = found + 1
    # From the word added until the keyboard is on it in the list, the list is said once: when
    # Shift+Tab went there.
    lists = [line for line in spoken[heard_at["the word added"]:
                                     heard_at["the word added, where the keyboard is"]]
             if line.startswith("Woorden van nivo 1")]
    if len(lists) != 1:
        print("FAILED: Orca said the list had the focus %d times between the word added and "
              "Shift+Tab: %r" % (len(lists), lists), file=sys.stderr)
        return 1
    if not untripped(tripped, "the editor's"):
        return 1
    print("Orca said all %d steps of the edit" % len(STEPS))
    return 0


sys.exit(main())
