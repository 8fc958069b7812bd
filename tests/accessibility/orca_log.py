# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca's debug log as the checks of what it said read it.
import re
import sys

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:voice=\S+)?\{")
TRIPPED = re.compile(r"bad content sent to speak|ERROR: Could not process")


def read_log(path, out_path):
    """What Orca spoke, in order, and the lines where an event tripped it up (an object where it
    wants a text, a value it cannot find). The spoken lines go to out_path too, unless it is
    missing or "-"."""
    with open(path, encoding="utf-8", errors="replace") as log:
        lines = log.readlines()
    spoken = [m.group(1) for m in map(SPOKEN.search, lines) if m]
    tripped = [line.strip() for line in lines if TRIPPED.search(line)]
    if out_path and out_path != "-":
        with open(out_path, "w", encoding="utf-8") as out:
            out.write("\n".join(spoken) + "\n")
    return spoken, tripped


def untripped(tripped, whose):
    """Whether no event tripped Orca up; else it says which ones did."""
    if tripped:
        print("FAILED: %s events tripped Orca up:\n  " % whose + "\n  ".join(tripped),
              file=sys.stderr)
    return not tripped
