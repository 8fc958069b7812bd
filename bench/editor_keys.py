# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the word-list editor costs a teacher's keys on its real window under X, at the size it
# opens at: real key events (XTEST) at a teacher's pace, the editor's CPU counted per key, and
# the part of the window each key made it draw (DAMAGE).
#   editor_keys.py PID TITLE typing|large
# typing: ten words typed into level 2 and added with Enter, one after the other.
# large: with every level full, a word added, deleted, brought back with undo and deleted
# again, ten times. Prints one line of figures per kind of key.
import os
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "accessibility"))
import keyboard  # noqa: E402 (beside the accessibility tests)

# A teacher's pace: a key every 100 ms leaves the editor time to finish each one before the next.
PACE = 0.1
# A key that drew more than this part of the window laid out and repainted all of it.
WHOLE = 0.5


def cpu_ns(pid):
    total = 0
    tasks = "/proc/%d/task" % pid
    for task in os.listdir(tasks):
        try:
            with open(os.path.join(tasks, task, "schedstat")) as stat:
                total += int(stat.read().split()[0])
        except OSError:  # a thread that ended meanwhile
            pass
    return total


class Probe:
    """Counts the editor's CPU and the area it draws between two keys."""

    def __init__(self, pid, window_id):
        self.pid = pid
        self.x = display.Display()
        self.window = self.x.create_resource_object("window", window_id)
        geometry = self.window.get_geometry()
        self.area = geometry.width * geometry.height
        self.size = "%dx%d" % (geometry.width, geometry.height)
        self.x.damage_query_version()  # the extension answers only after this
        self.damage = self.window.damage_create(damage.DamageReportRawRectangles)
        self.x.sync()
        self.drawn = 0

    def drain(self):
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type == self.x.extension_event.DamageNotify:
                self.drawn += event.area.width * event.area.height

    def settle(self, quiet=0.5, longest=120.0):
        """Waits until the editor has used no CPU for `quiet` seconds (its dictionary done)."""
        end = time.monotonic() + longest
        before = cpu_ns(self.pid)
        while time.monotonic() < end:
            time.sleep(quiet)
            now = cpu_ns(self.pid)
            if now - before < 1_000_000:  # under a millisecond: idle
                self.drain()
                self.drawn = 0
                return
            before = now
        sys.exit("the editor never came to rest")

    def key(self, name, modifier=None):
        """One key at the teacher's pace: (CPU in ms, part of the window drawn)."""
        self.drain()
        self.drawn = 0
        start = cpu_ns(self.pid)
        keyboard.key(name, modifier)  # and the pause after it
        self.drain()
        return (cpu_ns(self.pid) - start) / 1e6, self.drawn / self.area


class Figures:
    def __init__(self):
        self.kinds = {}

    def add(self, kind, measured):
        self.kinds.setdefault(kind, []).append(measured)

    def report(self, size):
        for kind, measured in self.kinds.items():
            cpu = sorted(m[0] for m in measured)
            whole = sum(1 for m in measured if m[1] > WHOLE)
            print("%-34s %4d keys  mean %5.1f ms  median %5.1f ms  worst %5.1f ms CPU;"
                  "  whole window drawn by %d (%s)" %
                  (kind, len(cpu), sum(cpu) / len(cpu), cpu[len(cpu) // 2], cpu[-1], whole, size))


TEN_WORDS = ["eikel", "laarzen", "herfstblad", "kastanjeboom", "eikeltje", "regenlaars",
             "herfstbui", "wolkenlucht", "beukennoot", "dennenappel"]


def typing(probe, figures):
    keyboard.key("Tab")  # from the group to level 1's list
    keyboard.key("Tab")  # its new-word field
    for _ in range(3):
        keyboard.key("Tab")  # level 1's button, level 2's list, level 2's field
    probe.settle()
    for word in TEN_WORDS:
        for letter in word:
            figures.add("a letter typed", probe.key(letter))
        figures.add("Enter: the word added", probe.key("Return"))


def large(probe, figures):
    for _ in range(4):
        keyboard.key("Tab")  # the group, level 1's list, its field, its button, level 2's list
    probe.settle()
    for _ in range(10):
        keyboard.key("Tab")  # level 2's new-word field
        keyboard.type_text("zeilboot")
        probe.settle()
        figures.add("Enter: a word added (32,765)", probe.key("Return"))
        keyboard.key("Tab", "Shift_L")  # back to the list, at the word added
        probe.settle()
        figures.add("Delete: a word deleted (32,765)", probe.key("Delete"))
        figures.add("Ctrl+Z: the delete undone", probe.key("z", "Control_L"))
        figures.add("Delete: a word deleted (32,765)", probe.key("Delete"))


def main():
    pid, title, kind = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    keyboard.pause = lambda seconds: time.sleep(PACE)
    end = time.monotonic() + 30
    while not keyboard.focus_window(title):  # the window comes up
        if time.monotonic() > end:
            sys.exit("no window called %r" % title)
        time.sleep(0.05)
    probe = Probe(pid, keyboard.focus_window_id())
    probe.settle()
    figures = Figures()
    (typing if kind == "typing" else large)(probe, figures)
    figures.report(probe.size)


main()
