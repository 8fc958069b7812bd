#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the large seeds of the word-list fuzzers, and their dictionaries, into a folder of the
build: inputs at the limits that random mutation would take hours to grow to (a full list of
32,765 words, one word past it, lines past 4 KB, levels of different sizes, and the word files
of those). The word files are scrambled with the default key, "schatkist", as the fuzz build
uses it. The build runs it; the small seeds written by hand stay in corpus/.

    tests/fuzz/make_seeds.py OUT    writes OUT/corpus/TARGET/NAME and OUT/dict/TARGET.dict
"""
import sys
from pathlib import Path

KEY = "schatkist"
LEVELS = 5
MOST_WORDS = 32765
MOST_PER_LEVEL = MOST_WORDS // LEVELS


def word(serial: int) -> str:
    """A distinct word of letters a to z for every serial number."""
    letters = ""
    n = serial
    while len(letters) < 2 or n > 0:
        letters += chr(ord("a") + n % 26)
        n //= 26
    return letters


def levels_of(sizes: list[int]) -> list[list[str]]:
    levels, first = [], 0
    for size in sizes:
        levels.append([word(k) for k in range(first, first + size)])
        first += size
    return levels


def plain_list(levels: list[list[str]]) -> str:
    return "".join(f"[nivo {n}]\n" + "".join(w + "\n" for w in level)
                   for n, level in enumerate(levels, 1))


def scramble(plain: str) -> bytes:
    key = KEY.upper()
    return bytes((ord(c) + ord(key[(i % len(key))])) % 256
                 for i, c in enumerate(plain, 1))


def line(plain: str) -> bytes:
    return b'"' + scramble(plain) + b'"\r\n'


def lcm(a: int, b: int) -> int:
    x, y = a, b
    while y:
        x, y = y, x % y
    return a // x * b


def word_file(levels: list[list[str]]) -> bytes:
    """As the tool writes it: each level's words repeated in order over one block size."""
    block = 1
    for level in levels:
        block = lcm(block, len(level))
    if block > MOST_PER_LEVEL:
        block = MOST_PER_LEVEL
    out = line(str(block * LEVELS))
    for level in levels:
        out += b"".join(line(level[k % len(level)]) for k in range(block))
    return out


def dict_entry(data: bytes) -> str:
    return '"' + "".join(chr(b) if 32 <= b < 127 and b not in b'"\\' else f"\\x{b:02X}"
                         for b in data) + '"'


def write_dict(out: Path, name: str, what: str, entries: list[bytes]) -> None:
    text = (f"# Written by tests/fuzz/make_seeds.py: the pieces {what} is made of.\n"
            + "".join(dict_entry(e) + "\n" for e in entries))
    (out / "dict" / f"{name}.dict").write_text(text, encoding="ascii")


def write_seeds(folder: Path, seeds: dict) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data.encode("utf-8") if isinstance(data, str) else data)


def main() -> None:
    out = Path(sys.argv[1])
    full = levels_of([MOST_PER_LEVEL] * LEVELS)
    lists = {
        "full_list": plain_list(full),
        "one_word_too_many": plain_list(full) + "zzzzzzzz\n",
        "level_too_big": plain_list(levels_of([MOST_PER_LEVEL + 1, 1, 1, 1, 1])),
        "sizes_64_10_64_64_64": plain_list(levels_of([64, 10, 64, 64, 64])),
        "sizes_1_2_3_4_5": plain_list(levels_of([1, 2, 3, 4, 5])),
        "sizes_64_63_62_61_60": plain_list(levels_of([64, 63, 62, 61, 60])),
        "line_past_4k": "[nivo 1]\nvis\n" + "k" * 5000 + "\n" + plain_list(levels_of([1] * 5))[9:],
        "comment_past_4k": "# " + "-" * 4200 + "\n" + plain_list(levels_of([2] * 5)),
    }
    write_seeds(out / "corpus" / "fuzz_word_list", lists)

    files = {
        "full_file": word_file(full),
        "uneven_64_63_62_61_60": word_file(levels_of([64, 63, 62, 61, 60])),
        "sizes_1_2_3_4_5": word_file(levels_of([1, 2, 3, 4, 5])),
        "line_past_4k": line("5") + line("k" * 5000) + b"".join(line(w) for w in "abcd"),
        "header_32767": line("32767") + b"".join(line(word(k)) for k in range(10)),
    }
    write_seeds(out / "corpus" / "fuzz_lees", files)

    list_pieces = [f"[nivo {n}]\n".encode() for n in range(1, LEVELS + 1)]
    list_pieces += [b"[niveau ", b"[Nivo ", b"[ nivo", b"]\n", b"[nivo 6]", b"[nivo 0]", b"#",
                    b"\r\n", b"\r", b"\n", b"\xEF\xBB\xBF", b"\xFF\xFE", b"\xFE\xFF", b"\x00",
                    b"\xC3\xA9", b"\xE9", b"\xE2\x80\xAE", b"\xC2\x9B", b"\x1B[", b"\t", b"  ",
                    b"abcdefghijklmnop", b"abcdefghijklmnopq", b"zz", b"ij", b"Kat", b"\xD8\x3C"]
    (out / "dict").mkdir(parents=True, exist_ok=True)
    write_dict(out, "fuzz_word_list", "a teacher's list", list_pieces)
    file_pieces = [line(str(n)) for n in (0, 4, 5, 10, 23, 6553, 32765, 32767, 32768, 99999)]
    file_pieces += [line(w) for w in ("vis", "kat", "maan", "Kat", "abcdefghijklmnopq", "")]
    file_pieces += [line(" 10"), line("10 woorden"), b'"', b'""', b"\r\n", b"\n", b"\r",
                    scramble("\x1b]0;"), scramble("\x07")]
    write_dict(out, "fuzz_lees", "a word file", file_pieces)


if __name__ == "__main__":
    main()
