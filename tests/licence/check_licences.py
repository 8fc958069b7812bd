#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences of the source tree: `reuse lint` passes, and debian/copyright gives every file the
# licence and copyright holder that its own header or .reuse/dep5 gives it. In a git checkout both
# look at the files git tracks only, as they are in the working tree, so that a log or a word list
# of one's own beside them does not count; elsewhere (an unpacked tarball) at every file.
#   tests/licence/check_licences.py [SOURCE_DIR]
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def dep5_pattern(glob: str) -> re.Pattern:
    """A Files: pattern of DEP-5: `*` is any text, slashes too; `?` is one character."""
    parts = (".*" if c == "*" else "." if c == "?" else re.escape(c) for c in glob)
    return re.compile("".join(parts) + r"\Z")


def copyright_paragraphs(text: str) -> list[dict[str, str]]:
    """The paragraphs of a DEP-5 file, each field's continuation lines joined to it."""
    paragraphs = []
    for block in re.split(r"\n[ \t]*\n", text.strip()):
        fields: dict[str, str] = {}
        name = None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and name is not None:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def debian_licences(text: str) -> list[tuple[re.Pattern, str, str]]:
    """(pattern, licence, holder) for each pattern of each Files paragraph, in the file's order."""
    rules = []
    for paragraph in copyright_paragraphs(text):
        if "Files" not in paragraph:
            continue
        licence = paragraph["License"].splitlines()[0].strip()
        holder = paragraph["Copyright"].strip()
        for glob in paragraph["Files"].split():
            rules.append((dep5_pattern(glob), licence, holder))
    return rules


def reuse_licences(source: Path) -> dict[str, tuple[str, str]]:
    """File -> (licence, copyright) as reuse reads them from headers and .reuse/dep5."""
    report = subprocess.run(["reuse", "--root", str(source), "spdx"], check=True,
                            capture_output=True, text=True).stdout
    files: dict[str, tuple[str, str]] = {}
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M)
        holder = re.search(r"^FileCopyrightText: (?:<text>)?(.*?)(?:</text>)?$", block, re.M | re.S)
        files[name.group(1)] = (" AND ".join(sorted(licences)),
                                holder.group(1).strip() if holder else "")
    return files


def tracked_files(source: Path) -> list[str] | None:
    """The files git tracks in `source` that are there, or None outside a git checkout."""
    if not (source / ".git").exists():
        return None
    listing = subprocess.run(["git", "-C", str(source), "ls-files", "-z"], capture_output=True)
    if listing.returncode != 0:
        raise SystemExit(f"FAIL: git cannot list the files it tracks in {source}:\n"
                         + listing.stderr.decode(errors="replace"))
    names = listing.stdout.decode("utf-8", "surrogateescape").split("\0")
    return [name for name in names if name and (source / name).is_file()]


def copy_files(source: Path, names: list[str], into: Path) -> None:
    for name in names:
        (into / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, into / name, follow_symlinks=False)


def main() -> int:
    source = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parents[2]).resolve()
    names = tracked_files(source)
    with tempfile.TemporaryDirectory(prefix="raadsloep-licences-") as scratch:
        if names is None:
            looked_at = "every file in the tree (not a git checkout)"
            tree = source
        else:
            looked_at = f"the {len(names)} files git tracks (git ls-files), untracked ones left out"
            tree = Path(scratch)
            copy_files(source, names, tree)
        return check(tree, looked_at)


def check(tree: Path, looked_at: str) -> int:
    """Lints `tree`, the files to look at, and compares them with its debian/copyright."""
    lint = subprocess.run(["reuse", "--root", str(tree), "lint"], capture_output=True, text=True)
    summary = lint.stdout[lint.stdout.find("# SUMMARY"):] if "# SUMMARY" in lint.stdout else ""
    if lint.returncode != 0:
        print(lint.stdout, lint.stderr, sep="", file=sys.stderr)
        print(f"FAIL: reuse lint on {looked_at}; every one of them needs its licence and "
              "copyright, in its header or in .reuse/dep5", file=sys.stderr)
        return 1
    print(summary.strip())
    print(f"ok: reuse lint on {looked_at}")

    rules = debian_licences((tree / "debian/copyright").read_text(encoding="utf-8"))
    wrong = []
    files = reuse_licences(tree)
    for name, (licence, holder) in sorted(files.items()):
        matches = [(rule_licence, rule_holder) for pattern, rule_licence, rule_holder in rules
                   if pattern.match(name)]
        if not matches:
            wrong.append(f"{name}: in no Files paragraph of debian/copyright")
            continue
        debian_licence, debian_holder = matches[-1]  # the last paragraph that matches holds
        if debian_licence != licence:
            wrong.append(f"{name}: {licence} in the tree, {debian_licence} in debian/copyright")
        elif not holder.endswith(debian_holder):
            wrong.append(f"{name}: \"{holder}\" in the tree, \"{debian_holder}\" in debian/copyright")
    if wrong:
        print("FAIL: debian/copyright does not agree with the tree:", *wrong, sep="\n  ",
              file=sys.stderr)
        return 1
    print(f"ok: debian/copyright agrees with the tree on all {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
