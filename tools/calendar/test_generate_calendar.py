#!/usr/bin/python3
"""The calendar generator on small tables: what it writes, what --check finds, which tables it refuses.

    python3 tools/calendar/test_generate_calendar.py
"""

import contextlib
import datetime
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_calendar  # noqa: E402

HEADER = "first,last,standing,reason,notice\n"
REPO_DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))


def row(first, last, standing="official", reason="New Year's Day", notice="a notice"):
    return f"{first},{last},{standing},{reason},{notice}\n"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write_table(self, text):
        with open(self.path("closures.csv"), "w", encoding="utf-8", newline="") as f:
            f.write(text)

    def run_tool(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = generate_calendar.main(["--data", self.dir, *args])
        return status, out.getvalue(), err.getvalue()

    def dates(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip() and not line.startswith("#")]

    def header(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f if line.startswith("#")]

    def test_writes_the_weekdays_minus_the_closures_of_each_standing(self):
        self.write_table("# a comment\n" + HEADER + row("1990-12-31", "1991-01-01") +
                         row("1992-01-01", "1992-01-01", "provisional"))
        self.assertEqual(self.run_tool()[0], 0)
        official = self.dates("calendar.txt")
        self.assertEqual(official[:3], ["1990-12-19", "1990-12-20", "1990-12-21"])
        self.assertNotIn("1990-12-31", official)
        self.assertNotIn("1991-01-01", official)
        self.assertNotIn("1990-12-22", official)  # a Saturday
        self.assertEqual(official[-1], "1991-12-31")
        self.assertIn("# official: 1990-12-19 to 1991-12-31", self.header("calendar.txt"))
        self.assertIn("#   1990: 8", self.header("calendar.txt"))
        provisional = self.dates("calendar_provisional.txt")
        self.assertEqual(provisional[0], "1992-01-02")
        self.assertEqual(len(provisional), 262 - 1)
        self.assertIn("# provisional: 1992-01-01 to 1992-12-31", self.header("calendar_provisional.txt"))
        self.assertEqual(self.run_tool("--check")[0], 0)

    def test_check_names_the_first_line_that_differs(self):
        self.write_table(HEADER + row("1991-01-01", "1991-01-01"))
        self.run_tool()
        with open(self.path("calendar.txt"), encoding="utf-8") as f:
            lines = f.read().split("\n")
        where = lines.index("1991-01-02")
        lines[where] = "1991-01-01"
        with open(self.path("calendar.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        status, _, err = self.run_tool("--check")
        self.assertEqual(status, 1)
        self.assertIn(f"calendar.txt:{where + 1}: differs", err)
        self.assertIn("-1991-01-01\n+1991-01-02", err)
        self.run_tool()
        self.assertEqual(self.run_tool("--check")[0], 0)

    def test_check_finds_a_missing_file_and_a_stale_provisional_one(self):
        self.write_table(HEADER + row("1991-01-01", "1991-01-01") + row("1992-01-01", "1992-01-01", "provisional"))
        self.run_tool()
        os.remove(self.path("calendar_provisional.txt"))
        status, _, err = self.run_tool("--check")
        self.assertEqual(status, 1)
        self.assertIn("calendar_provisional.txt: missing", err)
        self.write_table(HEADER + row("1991-01-01", "1991-01-01"))
        self.run_tool()
        with open(self.path("calendar_provisional.txt"), "w") as f:
            f.write("1992-01-02\n")
        status, _, err = self.run_tool("--check")
        self.assertEqual(status, 1)
        self.assertIn("no provisional rows", err)

    def test_refuses_a_bad_table_naming_its_line(self):
        good = row("1991-01-01", "1991-01-01")
        cases = [
            (HEADER.replace("notice", "source") + good, ":1: the header must be"),
            (HEADER + row("1991-02-30", "1991-02-30"), ":2: first 1991-02-30 is not a real date"),
            (HEADER + row("1991-1-01", "1991-01-01"), ":2: first '1991-1-01' is not a YYYY-MM-DD date"),
            (HEADER + row("1991-01-03", "1991-01-02"), ":2: first 1991-01-03 comes after last"),
            (HEADER + good + row("1991-01-01", "1991-01-02"), ":3: 1991-01-01 to 1991-01-02 overlaps"),
            (HEADER + row("1991-02-15", "1991-02-18") + row("1991-02-18", "1991-02-19"), ":3: 1991-02-18"),
            (HEADER + row("1991-01-05", "1991-01-06"), ":2: 1991-01-05 to 1991-01-06 covers only weekend days"),
            (HEADER + row("1991-01-04", "1991-01-06"), ":2: 1991-01-04 to 1991-01-06: first and last must be"),
            (HEADER + row("1990-12-18", "1990-12-18"), "before the exchange's first trade date"),
            (HEADER + row("1991-01-01", "1991-01-01", "draft"), ":2: standing 'draft'"),
            (HEADER + good + row("9999-12-31", "9999-12-31"), ":3: 9999-12-31 to 9999-12-31 reaches 9999-12-31"),
            (HEADER + good + row("9999-12-30", "9999-12-31", "provisional"), ":3: 9999-12-30 to 9999-12-31 reaches"),
            (HEADER + row("1991-01-01", "1991-01-01", reason=" "), ":2: no reason"),
            (HEADER + row("1991-01-01", "1991-01-01", notice=""), ":2: no notice"),
            (HEADER + "1991-01-01,1991-01-01,official,New Year\n", ":2: 4 fields"),
            (HEADER + good + "\n" + row("1992-01-01", "1992-01-01"), ":3: an empty line"),
            (HEADER + good + "# late\n", ":3: a comment below the header"),
            (HEADER, "no closure rows"),
            ("# only a comment\n", "no header line"),
            (HEADER + row("1991-01-01", "1991-01-01", "provisional"), "no official rows"),
            (HEADER + good + row("1991-05-01", "1991-05-01", "provisional"), ":3: a provisional closure inside"),
            (HEADER + good + row("1993-01-01", "1993-01-01", "provisional"), "provisional years start in 1993"),
        ]
        for table, message in cases:
            with self.subTest(message=message):
                self.write_table(table)
                for args in ((), ("--check",)):
                    status, _, err = self.run_tool(*args)
                    self.assertEqual(status, 1, err)
                    self.assertIn(message, err)
                self.assertFalse(os.path.exists(self.path("calendar.txt")))

    def test_steps_to_the_last_date_there_is_and_not_past_it(self):
        last = datetime.date.max  # a Friday
        closure = generate_calendar.Closure(2, datetime.date(9999, 12, 29), last, "official", "r", "n")
        self.assertEqual(list(closure.weekdays())[-1], last)
        span = (datetime.date(9999, 12, 27), last)
        self.assertEqual(generate_calendar.trade_dates(span, [closure]),
                         [datetime.date(9999, 12, 27), datetime.date(9999, 12, 28)])

    def test_reads_a_spreadsheet_export(self):
        self.write_table("\ufeff" + (HEADER + row("1991-01-01", "1991-01-01", reason='"Day, with a comma"'))
                         .replace("\n", "\r\n"))
        self.assertEqual(self.run_tool()[0], 0)
        self.assertNotIn("1991-01-01", self.dates("calendar.txt"))


class BundledTableTest(unittest.TestCase):
    def test_the_bundled_table_gives_8797_official_trade_dates(self):
        files = generate_calendar.generate(os.path.join(REPO_DATA, "closures.csv"))
        official = [line for line in files["calendar.txt"].split("\n") if line and not line.startswith("#")]
        self.assertEqual(len(official), 8797)
        self.assertEqual(official[0], "1990-12-19")
        self.assertEqual(official[-1], "2026-12-31")


if __name__ == "__main__":
    unittest.main()
