"""What answers rest on: official days, provisional days, or days outside the calendar."""

import os
import sys
import warnings

from ._errors import OutsideCalendarError, ProvisionalWarning

# The library's DayStanding, in order of weakness.
OFFICIAL, PROVISIONAL, OUTSIDE, INVALID = range(4)


def check(verdict, describe):
    """The answers of a compiled call's (answers, weakest, row, refused row, missing row).

    `describe(row)` names what the row asked. Raises ValueError for a row the
    calendar cannot hold, OutsideCalendarError for one outside the calendar;
    warns ProvisionalWarning for one resting on a provisional day.
    """
    answers, weakest, row, refused = verdict[:4]
    if refused >= 0:
        raise ValueError(f"{describe(refused)}: not a date of the calendar's range 1400-01-01..9999-12-31")
    if weakest >= OUTSIDE:
        raise OutsideCalendarError(f"{describe(row)} lies outside the trade calendar ({_range_text()})")
    if weakest == PROVISIONAL:
        warnings.warn(f"{describe(row)} rests on provisional days (no exchange notice yet)", ProvisionalWarning,
                      stacklevel=_caller_level())
    return answers


_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__)) + os.sep


def missing_row(verdict):
    """The first row the module left unanswered for a NaT, or -1."""
    return verdict[4]


def _caller_level():
    """The warning's stack level of the first caller outside this package."""
    level, frame = 1, sys._getframe(1)
    while frame is not None and frame.f_code.co_filename.startswith(_PACKAGE_DIR):
        level, frame = level + 1, frame.f_back
    return level


def _range_text():
    from . import _calendar
    spans = _calendar.calendar_spans()
    return ", ".join(f"{kind} {first} to {last}" for kind, (first, last) in spans.items() if first)
