# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Orca would have said during one turn played by keys, from its debug log:
#   heard_turn.py ORCA_DEBUG_FILE [OUT_FILE]
# Every step of the turn must be heard, in order, and no event of the game may trip Orca up (an
# object where it wants a text); OUT_FILE gets every line Orca spoke.
import sys

from orca_log import read_log, untripped

# What a blind pupil must hear, step by step, each after the one before.
STEPS = [
    ("the name prompt", "Hoe heet je ?"),
    ("the greeting", "Hallo Toets. Een nieuw woord van 3 letters."),
    ("a wrong letter", "e is fout. 3 letters, nog geen letter geraden. Galg: 1 van de 9 delen."),
    # Typed during the frown: judged after it, in the order typed, however the sentences fall.
    ("a right letter typed during the frown", "a is goed."),
    ("a wrong letter typed during the frown", "o is fout."),
    ("the gallows after it", "Galg: 2 van de 9 delen."),
    ("a letter tried before, typed during the frown", "e had je al."),
    ("the word box", "Geef het woord"),
    ("a wrong word", "boom is fout. 3 letters: open, a, open. Galg: 3 van de 9 delen."),
    ("the win", "Je hebt het GOED!"),
    ("the new word after the win", "Een nieuw woord van 3 letters."),
    ("the ninth wrong letter of a quick burst", "m is fout."),
    ("the lost word", "het goede woord was:  kat"),
    ("the new word after the loss", "Een nieuw woord van 3 letters."),
    ("the new pupil's name prompt", "Hoe heet je ?"),
    ("the new pupil's greeting", "Hallo Anna. Een nieuw woord van 3 letters."),
    ("the letter row the focus moved to", "Nog geen letter geprobeerd. Groep 3, nivo 2."),
    ("the new level", "groep 3, nivo 2: een nieuw woord van 3 letters."),
]


def main():
    spoken, tripped = read_log(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
    # Searched in all that was said, in order: two steps may come in one sentence, as guesses
    # judged at one moment are told together.
    said = "\n".join(spoken)
    at = 0
    for step, sentence in STEPS:
        found = said.find(sentence, at)
        if found < 0:
            print("FAILED: Orca did not say %r (%s); after the step before it said:\n  %s" %
                  (sentence, step, said[at:].replace("\n", "\n  ")), file=sys.stderr)
            return 1
        at = found + len(sentence)
    marks = [line for line in spoken if "\u2068" in line or "\u2069" in line]
    if marks:
        print("FAILED: Orca spoke the direction marks: %r" % marks, file=sys.stderr)
        return 1
    if not untripped(tripped, "the game's"):
        return 1
    print("Orca said all %d steps of the turn" % len(STEPS))
    return 0


sys.exit(main())
