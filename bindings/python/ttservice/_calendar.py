"""The exchange's trade calendar over dates, arrays and Series of dates.

Answers rest on the calendar's official span (the exchange's published trade
dates) or its provisional span (weekdays minus the statutory holidays and
their make-up days, of a year whose notice is not out yet): the latter warn with ProvisionalWarning.
A date outside both raises OutsideCalendarError.
"""

import datetime
from typing import NamedTuple

import numpy as np

from . import _arguments as _args
from . import _dates
from . import _standing
from . import _ttservice as _core


def _date(ymd):
    return datetime.date(ymd // 10000, ymd // 100 % 100, ymd % 100)


def _dates_answer(days, shape):
    shaped = days.view("datetime64[D]").reshape(shape)
    return shaped.item() if shaped.ndim == 0 else shaped


def _column(days, shape):
    return np.ascontiguousarray(days.ravel() if days.size == 1 or days.shape == shape
                                else np.broadcast_to(days, shape).ravel(), dtype=np.int64)


def is_trade_date(d):
    """Whether `d` is a trade date (bool, or a bool array for many dates)."""
    days = _dates.day_array(d, "d")
    shape = days.shape
    verdict = _core.is_trade_date(_column(days, shape), _args.rows_of(shape))
    flat = _standing.check(verdict, lambda row: f"date {_dates.iso_of_day(_column(days, shape)[row])}")
    return _args.answer(flat, shape)


def _shift(kind, d, n, positive):
    days, ns = _dates.day_array(d, "d"), _args.int_array(n, "n")
    if positive and ns.size and ns.min() < 1:
        raise ValueError(f"n must be 1 or more, not {int(ns.min())}")
    shape = _args.shape_of(days, ns)
    day_column, n_column = _column(days, shape), _args.int_column(ns, shape)
    verdict = _core.shift(kind, day_column, n_column, _args.rows_of(shape))

    def describe(row):
        return (f"date {_dates.iso_of_day(day_column[row if day_column.size > 1 else 0])} "
                f"n {n_column[row if n_column.size > 1 else 0]}")
    return _dates_answer(_standing.check(verdict, describe), shape)


def next_trade_date(d, n=1):
    """The nth trade date after `d` (n >= 1): datetime.date, or datetime64[D] for many."""
    return _shift(_core.STEP_NEXT, d, n, True)


def previous_trade_date(d, n=1):
    """The nth trade date before `d` (n >= 1): datetime.date, or datetime64[D] for many."""
    return _shift(_core.STEP_PREVIOUS, d, n, True)


def advance_trade_date(d, n):
    """`d` moved by n trade dates: datetime.date, or datetime64[D] for many.

    n = 0 gives `d` itself if it is a trade date, else the next one; n > 0 the
    nth trade date after `d`, n < 0 the |n|th before it. From a trade date
    that is numpy.busday_offset(d, n, roll="forward") given the calendar's
    holidays; from another day numpy would roll forward first, where this
    counts from the day itself.
    """
    return _shift(_core.STEP_ADVANCE, d, n, False)


def roll_trade_date(d, direction="next"):
    """`d` if it is a trade date, else the next one ("next") or the one before ("previous").

    datetime.date, or datetime64[D] for many; "next" is advance_trade_date(d, 0).
    """
    kinds = {"next": _core.STEP_ROLL_NEXT, "previous": _core.STEP_ROLL_PREVIOUS}
    if not isinstance(direction, str) or direction not in kinds:
        raise ValueError(f"direction must be 'next' or 'previous', not {direction!r}")
    days = _dates.day_array(d, "d")
    shape = days.shape
    day_column = _column(days, shape)
    verdict = _core.shift(kinds[direction], day_column, np.zeros(1, dtype=np.int32), _args.rows_of(shape))

    def describe(row):
        return f"date {_dates.iso_of_day(day_column[row if day_column.size > 1 else 0])} {direction}"
    return _dates_answer(_standing.check(verdict, describe), shape)


def count_trade_dates(start, end=None):
    """The trade dates from `start` to `end`, both included (int32); 0 when start > end.

    Either end may be a year (2027) or a month (202702, "2027-02"): `start`
    from its first day, `end` to its last; with `end` left out, `start`'s
    whole year or month.
    """
    firsts, lasts = _dates.range_arrays(start, end)
    shape = _args.shape_of(firsts, lasts)
    first_column, last_column = _column(firsts, shape), _column(lasts, shape)
    verdict = _core.count_trade_dates(first_column, last_column, _args.rows_of(shape))

    def describe(row):
        return (f"start {_dates.iso_of_day(first_column[row if first_column.size > 1 else 0])} "
                f"end {_dates.iso_of_day(last_column[row if last_column.size > 1 else 0])}")
    return _args.answer(_standing.check(verdict, describe), shape)


def _between(pick, start, end):
    first, last = _dates.range_arrays(start, end)
    if first.ndim or last.ndim:
        raise TypeError("start and end must be single dates")
    first, last = int(first), int(last)
    verdict = pick(first, last)
    days = _standing.check(verdict, lambda _: f"{_dates.iso_of_day(first)} to {_dates.iso_of_day(last)}")
    return days.view("datetime64[D]")


def trade_dates(start, end=None):
    """The trade dates from `start` to `end`, both included, as a datetime64[D] array.

    The ends may be years or months, as count_trade_dates reads them.
    """
    return _between(_core.trade_dates, start, end)


def holidays(start, end=None):
    """The weekdays from `start` to `end`, both included, that are no trade dates (datetime64[D]).

    The ends may be years or months, as count_trade_dates reads them.
    """
    return _between(_core.holidays, start, end)


class ClosedDay(NamedTuple):
    """A weekday that is no trade date, and why: its closure's reason and notice.

    reason and notice are empty for a day no closure explains (a calendar
    loaded without its closures table). standing is the day's: "official" or
    "provisional".
    """
    date: datetime.date
    reason: str
    notice: str
    standing: str


def closures(start, end=None):
    """The holidays from `start` to `end`, as holidays() lists them, each a ClosedDay.

    A list of named tuples, so that pandas.DataFrame(closures(...)) has the
    columns date, reason, notice and standing.
    """
    beside = []

    def pick(first, last):
        verdict, texts = _core.closures(first, last)
        beside.append(texts)
        return verdict
    days = _between(pick, start, end)
    reasons, notices, standings = beside[0]
    return [ClosedDay(*row) for row in zip(days.tolist(), reasons, notices, standings)]


def calendar_spans():
    """{"official": (first, last), "provisional": (first, last) or None}, as datetime.date."""
    spans = _core.calendar_spans()
    return {kind: None if span is None else (_date(span[0]), _date(span[1])) for kind, span in spans.items()}


def calendar_range():
    """(first, last): the days the calendar knows, official and provisional, as datetime.date."""
    spans = calendar_spans()
    last = spans["provisional"] or spans["official"]
    return (spans["official"][0], last[1]) if spans["official"] else None
