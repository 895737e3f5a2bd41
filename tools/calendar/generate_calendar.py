#!/usr/bin/python3
"""Generates the bundled Shanghai trade calendars from the table of closures.

    python3 tools/calendar/generate_calendar.py          # write the calendars
    python3 tools/calendar/generate_calendar.py --check  # compare them with the table

Reads data/closures.csv (columns first,last,standing,reason,notice; `#` comment
lines at the top) and writes

  data/calendar.txt              the official trade dates: every Monday to Friday
                                 from 1990-12-19, the exchange's first trading
                                 day, to the end of the last year with official
                                 rows, minus the official closures;
  data/calendar_provisional.txt  the provisional trade dates: every Monday to
                                 Friday of the years with provisional rows,
                                 minus the provisional closures.

--check writes nothing: it checks the table and regenerates both files in
memory; it exits 1 naming the first line that differs when a file on disk is
not what the table gives. A bad table exits 1 in both modes, naming its line.
Python 3 standard library only.
"""

import argparse
import csv
import datetime
import os
import re
import sys

FIRST_TRADE_DATE = datetime.date(1990, 12, 19)
COLUMNS = ["first", "last", "standing", "reason", "notice"]
STANDINGS = ("official", "provisional")
DATE_TEXT = re.compile(r"\d{4}-\d{2}-\d{2}")
LAST_DATE = datetime.date.max  # 9999-12-31: no day follows it
COMMAND = "python3 tools/calendar/generate_calendar.py"


class TableError(Exception):
    """A line of the table that cannot be used."""


class Closure:
    def __init__(self, line, first, last, standing, reason, notice):
        self.line = line
        self.first = first
        self.last = last
        self.standing = standing
        self.reason = reason
        self.notice = notice

    def weekdays(self):
        return (day for day in days_of(self.first, self.last) if is_weekday(day))


def days_of(first, last):
    """Every day from first to last: never a step past last, which may be the last date there is."""
    for ordinal in range(first.toordinal(), last.toordinal() + 1):
        yield datetime.date.fromordinal(ordinal)


def is_weekday(day):
    return day.weekday() < 5


def parse_date(text, where, column):
    if not DATE_TEXT.fullmatch(text):
        raise TableError(f"{where}: {column} {text!r} is not a YYYY-MM-DD date")
    try:
        return datetime.date.fromisoformat(text)
    except ValueError:
        raise TableError(f"{where}: {column} {text} is not a real date") from None


def read_table(path):
    """The closures of the table, in date order, and its comment lines."""
    name = os.path.basename(path)
    try:
        with open(path, encoding="utf-8-sig", newline="") as f:
            text = f.read()
    except OSError as e:
        raise TableError(f"{path}: {e.strerror}") from None
    except UnicodeDecodeError as e:
        raise TableError(f"{path}: not UTF-8 text ({e.reason} at byte {e.start})") from None
    lines = text.splitlines(keepends=True)
    comments = []
    number = 0
    while number < len(lines) and lines[number].startswith("#"):
        comments.append(lines[number].rstrip("\r\n"))
        number += 1
    if number == len(lines):
        raise TableError(f"{name}: no header line {','.join(COLUMNS)}")
    header_line = number + 1
    rows = csv.reader(lines[number:], strict=True)
    closures = []
    try:
        for row in rows:
            line = header_line + rows.line_num - 1
            where = f"{name}:{line}"
            if line == header_line:
                if row != COLUMNS:
                    raise TableError(f"{where}: the header must be {','.join(COLUMNS)}, not {','.join(row)}")
                continue
            if not row or row == [""]:
                raise TableError(f"{where}: an empty line (comments only at the top, before the header)")
            if row[0].startswith("#"):
                raise TableError(f"{where}: a comment below the header (comments only at the top)")
            if len(row) != len(COLUMNS):
                raise TableError(f"{where}: {len(row)} fields, a row has {len(COLUMNS)} ({','.join(COLUMNS)})")
            first_text, last_text, standing, reason, notice = row
            first = parse_date(first_text, where, "first")
            last = parse_date(last_text, where, "last")
            if first > last:
                raise TableError(f"{where}: first {first} comes after last {last}")
            if last == LAST_DATE:
                raise TableError(f"{where}: {first} to {last} reaches {LAST_DATE}, the last date there is "
                                 f"(no trade date could follow the closure)")
            if standing not in STANDINGS:
                raise TableError(f"{where}: standing {standing!r} is neither official nor provisional")
            if not reason.strip():
                raise TableError(f"{where}: no reason")
            if not notice.strip():
                raise TableError(f"{where}: no notice (name the notice the closure comes from)")
            closure = Closure(line, first, last, standing, reason, notice)
            if not any(True for _ in closure.weekdays()):
                raise TableError(f"{where}: {first} to {last} covers only weekend days, which are always closed")
            if not is_weekday(first) or not is_weekday(last):
                raise TableError(f"{where}: {first} to {last}: first and last must be the closure's first "
                                 f"and last closed weekday (weekends are always closed)")
            if first < FIRST_TRADE_DATE:
                raise TableError(f"{where}: {first} comes before the exchange's first trade date {FIRST_TRADE_DATE}")
            closures.append(closure)
    except csv.Error as e:
        raise TableError(f"{name}:{header_line + rows.line_num - 1}: {e}") from None
    if not closures:
        raise TableError(f"{name}: no closure rows")
    for before, after in zip(closures, closures[1:]):
        if after.first <= before.last:
            raise TableError(f"{name}:{after.line}: {after.first} to {after.last} overlaps or comes before "
                             f"line {before.line}, {before.first} to {before.last} (rows in date order, no overlaps)")
    return closures, comments


def spans(closures, name):
    """The official span (first, last) and the provisional one (or None)."""
    official = [c for c in closures if c.standing == "official"]
    provisional = [c for c in closures if c.standing == "provisional"]
    if not official:
        raise TableError(f"{name}: no official rows")
    official_span = (FIRST_TRADE_DATE, datetime.date(max(c.last.year for c in official), 12, 31))
    if not provisional:
        return official_span, None
    for c in provisional:
        if c.first <= official_span[1]:
            raise TableError(f"{name}:{c.line}: a provisional closure inside the official span "
                             f"{official_span[0]} to {official_span[1]} (the years with official rows)")
    first_year = min(c.first.year for c in provisional)
    if first_year != official_span[1].year + 1:
        raise TableError(f"{name}: the provisional years start in {first_year}, not right after the last "
                         f"official year {official_span[1].year}")
    return official_span, (datetime.date(first_year, 1, 1), datetime.date(max(c.last.year for c in provisional), 12, 31))


def trade_dates(span, closures):
    closed = set()
    for c in closures:
        closed.update(c.weekdays())
    return [day for day in days_of(span[0], span[1]) if is_weekday(day) and day not in closed]


def per_year(dates):
    counts = {}
    for day in dates:
        counts[day.year] = counts.get(day.year, 0) + 1
    return counts


def date_lines(dates):
    counts = per_year(dates)
    lines = []
    year = None
    for day in dates:
        if day.year != year:
            year = day.year
            lines += ["", f"# {year}: {counts[year]} trade dates"]
        lines.append(day.isoformat())
    return lines


def count_lines(dates):
    return ["# Trade dates per year:"] + [f"#   {year}: {n}" for year, n in sorted(per_year(dates).items())]


def source_lines(comments):
    """The table's own source lines, from its `# Sources:` comment on."""
    for i, line in enumerate(comments):
        if line.startswith("# Sources:"):
            return comments[i:]
    return []


def official_text(span, closures, comments):
    dates = trade_dates(span, closures)
    lines = [
        f"# Trade calendar of the Shanghai Stock Exchange, {span[0].year} to {span[1].year}: one trade date a line.",
        f"# Generated from data/closures.csv by `{COMMAND}`:",
        "# do not edit by hand; edit the table and run the command again.",
        "#",
        f"# official: {span[0]} to {span[1]}",
        f"# official dates: {len(dates)}",
        f"# First trade date {dates[0]}, last {dates[-1]}; {len(dates):,} dates.",
        f"# Every Monday to Friday from {span[0]} (the exchange's first trading day) to",
        f"# {span[1]} is a trade date except the weekdays of the closures that the table",
        "# lists as official: the national holidays as the State Council General Office's",
        "# yearly notices and the exchange's notices fix them, and the exchange's one-off",
        "# closures (the returns of Hong Kong and Macau in 1997 and 1999, the holiday of",
        "# 2015-09-03 and 2015-09-04, the Spring Festival holiday of 2020 extended to",
        "# 2020-02-02, holiday eves such as 2024-02-09). Weekend make-up working days",
        "# are not trade dates: the exchange stays closed on every Saturday and Sunday.",
        "# A year whose notice is not out yet is in calendar_provisional.txt, not here.",
        "#",
    ]
    lines += source_lines(comments)
    lines += ["#"] + count_lines(dates) + date_lines(dates)
    return "\n".join(lines) + "\n"


def describe(closure):
    n = sum(1 for _ in closure.weekdays())
    days = f"{closure.first}" if closure.first == closure.last else f"{closure.first} to {closure.last}"
    word = "weekday" if n == 1 else "weekdays"
    return f"#   {days} ({n} {word}): {closure.reason}"


def provisional_text(span, closures):
    dates = trade_dates(span, closures)
    years = f"{span[0].year}" if span[0].year == span[1].year else f"{span[0].year} to {span[1].year}"
    lines = [
        f"# PROVISIONAL trade calendar of the Shanghai Stock Exchange, {years}: one trade date a line.",
        f"# Generated from data/closures.csv by `{COMMAND}`:",
        "# do not edit by hand; edit the table and run the command again.",
        "#",
        f"# provisional: {span[0]} to {span[1]}",
        f"# provisional dates: {len(dates)}",
        f"# First trade date {dates[0]}, last {dates[-1]}; {len(dates):,} dates.",
        "# These dates are provisional: the State Council General Office's notice on the",
        f"# public holidays of {years} and the exchange's notice on its closures are not out.",
        "# The dates are every Monday to Friday minus the statutory holidays that fall on",
        "# weekdays and the working days that make up for those that fall on a Saturday or",
        "# a Sunday, as the national holiday rules in force fix them (lunar dates taken",
        "# from a published calendar, never computed). The notice usually closes more",
        "# weekdays (rest days swapped for weekend working days, on which the exchange",
        "# stays shut), so a provisional year's count is an upper bound: they will come as",
        "# an edit of data/closures.csv, which then turns these rows official.",
        "#",
        "# Closures taken out (their sources are in the notice column of the table):",
    ]
    lines += [describe(c) for c in closures]
    lines += ["#"] + count_lines(dates) + date_lines(dates)
    return "\n".join(lines) + "\n"


def generate(closures_path):
    """{file name: text} of the calendars that the table gives."""
    closures, comments = read_table(closures_path)
    official_span, provisional_span = spans(closures, os.path.basename(closures_path))
    files = {"calendar.txt": official_text(official_span, [c for c in closures if c.standing == "official"], comments)}
    if provisional_span is not None:
        files["calendar_provisional.txt"] = provisional_text(
            provisional_span, [c for c in closures if c.standing == "provisional"])
    return files


def shown(line):
    if line is None:
        return "(end of file)"
    return repr(line)[1:-1] if line else "(empty line)"


def first_difference(path, expected):
    """None when the file holds `expected`, else a message naming the first differing line."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            actual = f.read()
    except FileNotFoundError:
        return f"{path}: missing (the table gives it)"
    except (OSError, UnicodeDecodeError) as e:
        return f"{path}: cannot read it: {e}"
    if actual == expected:
        return None
    have = actual.split("\n")
    want = expected.split("\n")
    for number in range(max(len(have), len(want))):
        on_disk = have[number] if number < len(have) else None
        generated = want[number] if number < len(want) else None
        if on_disk != generated:
            return (f"{path}:{number + 1}: differs from what data/closures.csv gives\n"
                    f"--- {path} (on disk)\n+++ generated from the table\n"
                    f"-{shown(on_disk)}\n+{shown(generated)}")
    return f"{path}: differs from what data/closures.csv gives"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_data = os.path.normpath(os.path.join(here, "..", "..", "data"))
    parser = argparse.ArgumentParser(description="Generates the bundled trade calendars from data/closures.csv.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the files on disk differ from what the table gives")
    parser.add_argument("--data", default=default_data, metavar="DIR",
                        help="the folder of closures.csv and the calendars (default: the repository's data/)")
    args = parser.parse_args(argv)
    closures_path = os.path.join(args.data, "closures.csv")
    try:
        files = generate(closures_path)
    except TableError as e:
        print(f"generate_calendar: {e}", file=sys.stderr)
        return 1
    paths = {name: os.path.join(args.data, name) for name in files}
    stale = os.path.join(args.data, "calendar_provisional.txt")
    if args.check:
        problems = [p for p in (first_difference(paths[name], text) for name, text in files.items()) if p]
        if "calendar_provisional.txt" not in files and os.path.exists(stale):
            problems.append(f"{stale}: the table has no provisional rows, yet the file is there")
        for problem in problems:
            print(f"generate_calendar: {problem}", file=sys.stderr)
        if problems:
            print(f"generate_calendar: run `{COMMAND}` and commit the result", file=sys.stderr)
            return 1
        print(f"generate_calendar: {', '.join(paths.values())} agree with {closures_path}")
        return 0
    for name, text in files.items():
        with open(paths[name], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"wrote {paths[name]}")
    if "calendar_provisional.txt" not in files and os.path.exists(stale):
        os.remove(stale)
        print(f"removed {stale} (no provisional rows)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
