#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the project's SPDX header on every file that `reuse lint` finds without one, in the
# comment style of its kind (after a #! line or an XML declaration); refuses a kind it does not
# know, so that such a file gets a header by hand or a line in .reuse/dep5.
#   tools/licence/add_headers.py [SOURCE_DIR]
import re
import subprocess
import sys
from pathlib import Path

# Split, so that reuse does not read these strings as this file's own tags.
COPYRIGHT = "SPDX-" + "FileCopyrightText: 2026 De makers van Raadsloep"
LICENCE = "SPDX-" + "License-Identifier: "


def files_without_header(root: Path) -> list[str]:
    report = subprocess.run(["reuse", "--root", str(root), "lint"], capture_output=True,
                            text=True).stdout
    missing = report.split("MISSING COPYRIGHT AND LICENSING INFORMATION", 1)
    if len(missing) < 2:
        return []
    return re.findall(r"^\* (.+)$", missing[1].split("# SUMMARY")[0], re.M)


def comment_style(name: str) -> str | None:
    if name.endswith((".cpp", ".h", ".h.in")):
        return "// {}"
    if name.endswith((".xml", ".md")):
        return "<!-- {} -->"
    if re.search(r"\.[1-8]$", name):
        return '.\\" {}'
    if name in ("CMakeLists.txt", ".clang-format", ".gitignore", "run") or name.endswith(
            (".cmake", ".sh", ".py", ".supp", ".desktop")):
        return "# {}"
    return None


def licence_of(path: str) -> str:
    # AppStream data goes into the software centres' catalogues: free of any condition.
    return "CC0-1.0" if path.endswith(".metainfo.xml") else "GPL-3.0-or-later"


def add_header(file: Path, style: str, licence: str) -> None:
    lines = file.read_text(encoding="utf-8").splitlines(keepends=True)
    header = style.format(COPYRIGHT) + "\n" + style.format(LICENCE + licence) + "\n"
    first_line_stays = lines and lines[0].startswith(("#!", "<?xml"))
    lines.insert(1 if first_line_stays else 0, header)
    file.write_text("".join(lines), encoding="utf-8")


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parents[2])
    unknown = []
    for path in files_without_header(root):
        style = comment_style(Path(path).name)
        if style is None:
            unknown.append(path)
            continue
        add_header(root / path, style, licence_of(path))
        print("header:", path)
    if unknown:
        print("no comment style known for:", *unknown, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
