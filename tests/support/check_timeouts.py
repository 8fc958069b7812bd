#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every ctest of a build has a TIMEOUT of its own, so that a test that hangs fails in the time
that fits it rather than in ctest's default 25 minutes.

    tests/support/check_timeouts.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys


def main() -> int:
    ctest, build = sys.argv[1:3]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             capture_output=True, check=True, text=True)
    tests = json.loads(listing.stdout)["tests"]
    without = [test["name"] for test in tests
               if not any(p["name"] == "TIMEOUT" for p in test.get("properties", []))]
    if without:
        print("FAILED: these tests have no TIMEOUT property (set_tests_properties, or the "
              "PROPERTIES of gtest_discover_tests):\n  " + "\n  ".join(without), file=sys.stderr)
        return 1
    print(f"every one of the {len(tests)} tests has a timeout of its own")
    return 0


sys.exit(main())
