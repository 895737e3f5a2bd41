#!/usr/bin/python3
"""Checks that every header's include guard names the header's path.

    python3 tools/check_guards.py          # exit 1, listing the headers whose guard is another
    python3 tools/check_guards.py --fix    # rewrite those guards

The guard of a header is the path it is included by, upper-cased, every other character an underscore, with a
trailing underscore:
  - an installed header or a test seam (under a folder's include/ or seams/) is included by the path below that
    folder: platform/utils/include/ttutils/published.h is "ttutils/published.h", guard TTUTILS_PUBLISHED_H_;
  - any other header is named by its path in the repository, after the project's prefix:
    src/calendar/closures_file.h is TTSERVICE_SRC_CALENDAR_CLOSURES_FILE_H_.
A guard is the first #ifndef of the file, with its #define on the next line and its name again on the #endif
comment at the end. Python 3 standard library only.
"""

import re
import subprocess
import sys

PREFIX = "TTSERVICE_"
ROOTS = ("/include/", "/seams/")


def expected_guard(path):
    for root in ROOTS:
        if root in "/" + path:
            below = ("/" + path).split(root, 1)[1]
            return re.sub(r"[^A-Z0-9]", "_", below.upper()) + "_"
    return PREFIX + re.sub(r"[^A-Z0-9]", "_", path.upper()) + "_"


GUARD = re.compile(r"^#ifndef (\w+)\n#define (\w+)\n", re.M)


def current_guard(text):
    match = GUARD.search(text)
    if not match or match.group(1) != match.group(2):
        return None
    return match.group(1)


def fixed(text, old, new):
    text = text.replace(f"#ifndef {old}\n#define {old}\n", f"#ifndef {new}\n#define {new}\n", 1)
    return re.sub(rf"#endif\s*//\s*{old}\s*$", f"#endif  // {new}\n", text.rstrip("\n") + "\n", count=1)


def main(argv):
    fix = argv == ["--fix"]
    if argv and not fix:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    headers = subprocess.run(["git", "ls-files", "*.h"], check=True, capture_output=True, text=True).stdout.split()
    wrong = []
    for path in headers:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        have = current_guard(text)
        want = expected_guard(path)
        if have == want and text.rstrip().endswith(f"#endif  // {want}"):
            continue
        if have is None:
            wrong.append(f"{path}: no include guard (#ifndef {want} / #define {want})")
            continue
        wrong.append(f"{path}: guard {have}, its path names {want}")
        if fix:
            with open(path, "w", encoding="utf-8") as f:
                f.write(fixed(text, have, want))
    if fix:
        for line in wrong:
            print(f"check_guards: fixed {line}")
        return 1 if any("no include guard" in line for line in wrong) else 0
    for line in wrong:
        print(f"check_guards: {line}", file=sys.stderr)
    if wrong:
        print("check_guards: python3 tools/check_guards.py --fix rewrites them", file=sys.stderr)
        return 1
    print(f"check_guards: {len(headers)} headers, each guard names its path")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
