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
from . import _pandas
from . import _rows
from . import _standing
from . import _ttservice as _core


def _date(ymd):
    return datetime.date(ymd // 10000, ymd // 100 % 100, ymd % 100)


def _column(days, shape):
    return np.ascontiguousarray(_args.flat(days, shape), dtype=np.int64)


def _at(column, row):
    return column[row if column.size > 1 else 0]


def _missing(rows, verdict, columns):
    """Notes the rows the module left unanswered for a NaT; raises for them with errors="raise"."""
    row = _standing.missing_row(verdict)
    if row < 0:
        return
    for name, column in columns:
        if _at(column, row) == _dates.NAT and not rows.propagate:
            raise ValueError(f"{name}: NaT is not a date")
    for _, column in columns:
        rows.note(column == _dates.NAT)


def is_trade_date(d, *, errors="propagate"):
    """Whether `d` is a trade date: bool, or bools of the shape of `d` (a Series for a Series)."""
    propagate = _args.propagates(errors)
    days = _dates.day_array(d, "d", propagate)
    rows = _rows.Rows(days.shape, propagate, _pandas.like(d))
    day_column = _column(days, rows.shape)
    verdict = _core.is_trade_date(day_column, rows.count)
    flat = _standing.check(verdict, lambda row: f"date {_dates.iso_of_day(_at(day_column, row))}")
    _missing(rows, verdict, [("d", day_column)])
    return rows.answer(flat, "bool")


def _shift(kind, d, n, errors, positive):
    propagate = _args.propagates(errors)
    days, ns = _dates.day_array(d, "d", propagate), _args.int_array(n, "n")
    if positive and ns.size and ns.min() < 1:
        raise ValueError(f"n must be 1 or more, not {int(ns.min())}")
    rows = _rows.Rows(_args.shape_of(days, ns), propagate, _pandas.like(d, n))
    day_column, n_column = _column(days, rows.shape), _args.int_column(ns, rows.shape)
    verdict = _core.shift(kind, day_column, n_column, rows.count)

    def describe(row):
        return f"date {_dates.iso_of_day(_at(day_column, row))} n {_at(n_column, row)}"
    answers = _standing.check(verdict, describe)
    _missing(rows, verdict, [("d", day_column)])
    return rows.answer(answers.view("datetime64[D]"), "date")


def next_trade_date(d, n=1, *, errors="propagate"):
    """The nth trade date after `d` (n >= 1): datetime.date, or datetime64[D] for many (a Series for a Series)."""
    return _shift(_core.STEP_NEXT, d, n, errors, True)


def previous_trade_date(d, n=1, *, errors="propagate"):
    """The nth trade date before `d` (n >= 1): datetime.date, or datetime64[D] for many (a Series for a Series)."""
    return _shift(_core.STEP_PREVIOUS, d, n, errors, True)


def advance_trade_date(d, n, *, errors="propagate"):
    """`d` moved by n trade dates: datetime.date, or datetime64[D] for many (a Series for a Series).

    n = 0 gives `d` itself if it is a trade date, else the next one; n > 0 the
    nth trade date after `d`, n < 0 the |n|th before it. From a trade date
    that is numpy.busday_offset(d, n, roll="forward") given the calendar's
    holidays; from another day numpy would roll forward first, where this
    counts from the day itself.
    """
    return _shift(_core.STEP_ADVANCE, d, n, errors, False)


def roll_trade_date(d, direction="next", *, errors="propagate"):
    """`d` if it is a trade date, else the next one ("next") or the one before ("previous").

    datetime.date, or datetime64[D] for many (a Series for a Series); "next"
    is advance_trade_date(d, 0).
    """
    kinds = {"next": _core.STEP_ROLL_NEXT, "previous": _core.STEP_ROLL_PREVIOUS}
    if not isinstance(direction, str) or direction not in kinds:
        raise ValueError(f"direction must be 'next' or 'previous', not {direction!r}")
    propagate = _args.propagates(errors)
    days = _dates.day_array(d, "d", propagate)
    rows = _rows.Rows(days.shape, propagate, _pandas.like(d))
    day_column = _column(days, rows.shape)
    verdict = _core.shift(kinds[direction], day_column, np.zeros(1, dtype=np.int32), rows.count)

    def describe(row):
        return f"date {_dates.iso_of_day(_at(day_column, row))} {direction}"
    answers = _standing.check(verdict, describe)
    _missing(rows, verdict, [("d", day_column)])
    return rows.answer(answers.view("datetime64[D]"), "date")


def count_trade_dates(start, end=None, *, errors="propagate"):
    """The trade dates from `start` to `end`, both included (int32); 0 when start > end.

    Either end may be a year (2027) or a month (202702, "2027-02"): `start`
    from its first day, `end` to its last; with `end` left out, `start`'s
    whole year or month. A Series answers a Series.
    """
    propagate = _args.propagates(errors)
    firsts, lasts = _dates.range_arrays(start, end, propagate)
    rows = _rows.Rows(_args.shape_of(firsts, lasts), propagate, _pandas.like(start, end))
    first_column, last_column = _column(firsts, rows.shape), _column(lasts, rows.shape)
    verdict = _core.count_trade_dates(first_column, last_column, rows.count)

    def describe(row):
        return (f"start {_dates.iso_of_day(_at(first_column, row))} "
                f"end {_dates.iso_of_day(_at(last_column, row))}")
    answers = _standing.check(verdict, describe)
    _missing(rows, verdict, [("start", first_column), ("end", last_column)])
    return rows.answer(answers, "int")


def _between(pick, start, end):
    first, last = _dates.range_arrays(start, end)
    if first.ndim or last.ndim:
        raise TypeError("start and end must be single dates")
    first, last = int(first), int(last)
    if _dates.NAT in (first, last):
        raise ValueError(f"{'start' if first == _dates.NAT else 'end'}: NaT is not a date")
    verdict = pick(first, last)
    days = _standing.check(verdict, lambda _: f"{_dates.iso_of_day(first)} to {_dates.iso_of_day(last)}")
    return days.view("datetime64[D]")


def _index(days, as_list):
    """A DatetimeIndex of the days, or a list of datetime.date; numpy's datetime64[D] without pandas."""
    if as_list:
        return days.tolist()
    try:
        import pandas as pd
    except ImportError:
        return days
    return pd.DatetimeIndex(days.astype("datetime64[ns]"))


def trade_dates(start, end=None, *, as_list=False):
    """The trade dates from `start` to `end`, both included: a pandas.DatetimeIndex.

    The ends may be years or months, as count_trade_dates reads them. With
    as_list=True a list of datetime.date instead.
    """
    return _index(_between(_core.trade_dates, start, end), as_list)


def holidays(start, end=None, *, as_list=False):
    """The weekdays from `start` to `end`, both included, that are no trade dates: a pandas.DatetimeIndex.

    The ends may be years or months, as count_trade_dates reads them. With
    as_list=True a list of datetime.date instead.
    """
    return _index(_between(_core.holidays, start, end), as_list)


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
    """(first, last): the days the calendar knows, official and provisional, as datetime.date.

    LookupError when the loaded calendar knows no day at all.
    """
    spans = calendar_spans()
    official = spans["official"]
    if official is None:
        raise LookupError("the loaded trade calendar knows no day")
    last = spans["provisional"] or official
    return official[0], last[1]
