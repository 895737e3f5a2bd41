#!/usr/bin/python3
"""Runs the tool examples of README.md and compares what they print with what the README shows.

    python3 tools/readme/check_examples.py --prefix PREFIX [README.md]

PREFIX is an installed tree (`cmake --install build/dev --prefix PREFIX`): its bin/ttbase is the `ttbase` of
the examples, and the README shows the installed paths under /opt/ttservice, the prefix its install section
uses, so PREFIX is written as /opt/ttservice in what the examples print.

An example is a fenced block of `$ command` lines, each followed by what it prints (standard output and
standard error, as a terminal shows them). A block is checked when every command in it starts with
`ttbase`, `cat`, `echo` or `printf`; the others (builds, installs, benchmarks) are left alone. The commands
of one block run in one bash, one after the other, in a terminal (a pseudo-terminal, so that the tool prints
its aligned tables), in a fresh folder where `data` and `examples` are the repository's. `cat FILE` of a file
that is not there makes it from the lines the README shows (a comment naming a "byte-order mark" and "CRLF"
writes them), so that an example can show its input. Blank lines at the end of an output are not compared.

Exits 0 when every checked example prints what the README shows, 1 naming each one that does not, with the
difference. Python 3 standard library only.
"""

import argparse
import difflib
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile

SHOWN_PREFIX = "/opt/ttservice"
CHECKED_COMMANDS = ("ttbase", "cat", "echo", "printf")
MARKER = "@@readme-example@@"
TIMEOUT_SECONDS = 120
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


class Example:
    def __init__(self, line, command, shown):
        self.line = line  # of the command in the README
        self.command = command
        self.shown = shown


def blocks(text):
    """The fenced blocks of the README: (first line number, lines)."""
    found = []
    inside = None
    for number, line in enumerate(text.split("\n"), start=1):
        if line.startswith("```"):
            if inside is None:
                inside = (number + 1, [])
            else:
                found.append(inside)
                inside = None
        elif inside is not None:
            inside[1].append(line)
    return found


def examples_of(first_line, lines):
    """The commands of a block with what each is shown to print; [] for a block that is no example."""
    examples = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("$ "):
            if not examples:
                return []  # text before the first command: not an example
            examples[-1].shown.append(line)
            i += 1
            continue
        command_line = first_line + i
        command = line[2:]
        while command.endswith("\\") and i + 1 < len(lines):
            i += 1
            command = command + "\n" + lines[i]
        examples.append(Example(command_line, command, []))
        i += 1
    return examples


def checked(examples):
    return bool(examples) and all(e.command.split()[0] in CHECKED_COMMANDS for e in examples)


def trimmed(lines):
    lines = list(lines)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


CAT_INPUT = re.compile(r"cat (\S+)\s*(?:#(.*))?$")


def make_inputs(examples, folder):
    """Writes the files that `cat FILE` examples show and that are not there."""
    for e in examples:
        match = CAT_INPUT.fullmatch(e.command)
        if not match or os.path.exists(os.path.join(folder, match.group(1))):
            continue
        comment = (match.group(2) or "").lower()
        newline = "\r\n" if "crlf" in comment else "\n"
        text = newline.join(trimmed(e.shown)) + newline
        data = ("\ufeff" if "byte-order mark" in comment else "") + text
        with open(os.path.join(folder, match.group(1)), "w", encoding="utf-8", newline="") as f:
            f.write(data)
        e.command = f"cat {match.group(1)}"  # the bytes as a terminal shows them


def script_of(examples):
    """One bash script running the commands in turn, each behind a marker line."""
    lines = []
    for number, e in enumerate(examples):
        # The marker keeps $? for the next command, as `echo $?` reads it.
        lines.append(f'__status=$?; printf "\\n{MARKER}{number}\\n"; (exit $__status)')
        lines.append(e.command)
    return "\n".join(lines) + "\n"


def run_in_terminal(script, folder, env):
    """What the script prints on a terminal, as text: no carriage returns, colours or byte-order marks."""
    leader, follower = pty.openpty()
    process = subprocess.Popen(["bash", "--noprofile", "--norc", "-c", script], cwd=folder, env=env,
                               stdin=subprocess.DEVNULL, stdout=follower, stderr=follower, close_fds=True)
    os.close(follower)
    output = bytearray()
    while True:
        ready, _, _ = select.select([leader], [], [], TIMEOUT_SECONDS)
        if not ready:
            process.kill()
            raise RuntimeError(f"an example ran past {TIMEOUT_SECONDS} s")
        try:
            chunk = os.read(leader, 65536)
        except OSError:  # the terminal is closed once the last writer is gone
            break
        if not chunk:
            break
        output += chunk
    process.wait()
    os.close(leader)
    text = output.decode("utf-8", errors="replace").replace("\ufeff", "")
    # A terminal shows colours where the README shows plain text.
    return COLOUR.sub("", text.replace("\r", ""))


def outputs_of(printed, count):
    """What each of `count` commands printed, split at the marker lines."""
    parts = re.split(rf"\n?{MARKER}(\d+)\n", printed)
    found = {}
    for i in range(1, len(parts) - 1, 2):
        found[int(parts[i])] = parts[i + 1]
    return [found.get(n, "") for n in range(count)]


def check_block(examples, repository, prefix, env):
    """The failures of one block: (example, difference) pairs."""
    with tempfile.TemporaryDirectory(prefix="readme-example-") as folder:
        for name in ("data", "examples"):
            os.symlink(os.path.join(repository, name), os.path.join(folder, name))
        make_inputs(examples, folder)
        printed = run_in_terminal(script_of(examples), folder, env)
    failures = []
    for e, output in zip(examples, outputs_of(printed, len(examples))):
        actual = trimmed(output.replace(prefix, SHOWN_PREFIX).split("\n"))
        shown = trimmed(e.shown)
        if actual != shown:
            difference = "\n".join(difflib.unified_diff(shown, actual, "README", "printed", lineterm=""))
            failures.append((e, difference))
    return failures


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    repository = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description="Checks the tool examples of the README against the tool.")
    parser.add_argument("--prefix", required=True, help="an installed tree whose bin/ttbase runs the examples")
    parser.add_argument("readme", nargs="?", default=os.path.join(repository, "README.md"))
    args = parser.parse_args(argv)
    prefix = os.path.abspath(args.prefix)
    if not os.access(os.path.join(prefix, "bin", "ttbase"), os.X_OK):
        print(f"check_examples: {prefix}/bin/ttbase: no installed tool there", file=sys.stderr)
        return 2
    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    with tempfile.TemporaryDirectory(prefix="readme-home-") as home:
        env = {"PATH": f"{prefix}/bin:/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8", "TERM": "dumb",
               "TZ": os.environ.get("TZ", "UTC")}
        checked_count = 0
        failures = []
        for first_line, lines in blocks(text):
            examples = examples_of(first_line, lines)
            if not checked(examples):
                continue
            checked_count += len(examples)
            failures += check_block(examples, repository, prefix, env)
    name = os.path.basename(args.readme)
    for e, difference in failures:
        print(f"check_examples: {name}:{e.line}: $ {e.command}\n{difference}\n", file=sys.stderr)
    print(f"check_examples: {checked_count - len(failures)} of {checked_count} examples of {name} print "
          f"what it shows")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
