"""Trading hours: the phase of moments, their trade dates, the next open and close, a range's sessions.

Moments are read as _moments reads them (naive: Beijing time). Markets and
codes broadcast against them as the other functions' arguments do. Answers
rest on the calendar as is_trade_date's do (a provisional day warns
ProvisionalWarning, a day outside the calendar raises OutsideCalendarError)
and on the cited schedules: an answer before a schedule's first cited date,
or a night session decided by a rule no source gives for that venue, warns
AssumedHoursWarning. A board or product no schedule covers answers the phase
"unknown" and missing values elsewhere, never a guess.
"""

import warnings

import numpy as np

from . import _arguments as _args
from . import _dates
from . import _moments
from . import _pandas
from . import _rows
from . import _standing
from . import _ttservice as _core
from ._errors import AssumedHoursWarning, OutsideCalendarError, ProvisionalWarning

_PHASES = _core.phase_table()
PHASE_NAMES = tuple(name for name, _, _ in _PHASES)
_NAMES = np.array(PHASE_NAMES, dtype=object)
_NAME_LIST = list(PHASE_NAMES)
_ACCEPTS = np.array([accepts for _, accepts, _ in _PHASES], dtype=bool)
_MATCHES = np.array([matches for _, _, matches in _PHASES], dtype=bool)


def _report(rows_of_standings, describe):
    """Raises or warns for the first row of each standing the module reported."""
    provisional, outside, assumed = rows_of_standings
    if outside >= 0:
        raise OutsideCalendarError(f"{describe(outside)} lies outside the trade calendar "
                                   f"({_standing._range_text()})")
    level = _standing._caller_level()
    if provisional >= 0:
        warnings.warn(f"{describe(provisional)} rests on provisional days (no exchange notice yet)",
                      ProvisionalWarning, stacklevel=level)
    if assumed >= 0:
        warnings.warn(f"{describe(assumed)}: the hours are assumed (no source gives them for that day)",
                      AssumedHoursWarning, stacklevel=level)


def _moment_text(seconds):
    if not -2**62 < seconds < 2**62:
        return f"{seconds} seconds after 1970 UTC"
    wall = np.int64(seconds + _moments.BEIJING_OFFSET).astype("datetime64[s]")
    return str(wall).replace("T", " ")


def _ask(ask, market, code, when, errors):
    """The Rows of a call, the module's answers of its kept rows and the rows of those without one (or None)."""
    propagate = _args.propagates(errors)
    moments = _moments.now() if when is None else _moments.moment_column(when, "when", propagate)
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    rows = _rows.Rows(_args.shape_of(markets, codes, moments[0]), propagate, _pandas.like(market, code, when))
    market_column, code_column = rows.texts(markets), rows.texts(codes)
    market_column, code_column = rows.kept(market_column), rows.kept(code_column)
    values = np.ascontiguousarray(rows.kept(_args.flat(moments[0], rows.shape)))
    answers, holes, reported = _core.hours(ask, market_column, code_column, values, *moments[1:], _NAME_LIST,
                                           rows.kept_count)

    def describe(row):
        def at(column):
            return column[row if column.size > 1 else 0]
        second = _moments.seconds((np.array([at(values)]), *moments[1:]))
        return f"{at(market_column)} {at(code_column)} at {_moment_text(second)}"
    _report(reported, describe)
    return rows, answers, holes


def _answer(rows, answers, kind, holes):
    """Answers of the kept rows in the call's form, the rows without an answer missing too."""
    if holes is None:
        return rows.answer(answers, kind)
    full, whole = np.empty(rows.count, dtype=answers.dtype), np.zeros(rows.count, dtype=bool)
    kept = slice(None) if rows.missing is None else ~rows.missing
    full[kept], whole[kept] = answers, holes
    rows.note(whole)
    return rows.answer(full, kind)


def trading_phase(market, code, when=None, *, errors="propagate"):
    """The phase each moment lies in, by its name ("continuous auction", "night session", "closed", ...).

    `when` left out is now, the library clock's. "unknown" for a board or
    product whose hours no source gives; a missing market, code or moment
    answers None (<NA> in a Series).
    """
    rows, names, holes = _ask(_core.HOURS_PHASE, market, code, when, errors)
    return _answer(rows, names, "object", holes)


def is_trading_time(market, code, when=None, *, errors="propagate"):
    """Whether the exchange accepts or matches orders at each moment (bool).

    Missing (None, <NA> in a Series) where the hours are unknown.
    """
    rows, flags, holes = _ask(_core.HOURS_TRADING, market, code, when, errors)
    return _answer(rows, flags, "bool", holes)


def trade_date_of(market, code, when=None, *, errors="propagate"):
    """The trade date each moment counts on: datetime.date, or datetime64[D] for many.

    A night session's is the next trade date; a moment outside every phase
    counts on its Beijing date when that is a trade date, else on the next
    one. NaT (None for a scalar) where unknown.
    """
    rows, days, holes = _ask(_core.HOURS_TRADE_DATE, market, code, when, errors)
    return _answer(rows, days.view("datetime64[D]"), "date", holes)


def _next(ask, market, code, when, errors):
    rows, seconds, holes = _ask(ask, market, code, when, errors)
    return _answer(rows, seconds.view("datetime64[s]"), "moment", holes)


def next_open(market, code, when=None, *, errors="propagate"):
    """The first moment at or after each moment at which trading opens after a time without it.

    A datetime with Beijing's zone for a scalar; a Series of Asia/Shanghai
    timestamps for a Series; datetime64[s] of Beijing's wall time for
    arrays. NaT (None) where unknown or beyond the data.
    """
    return _next(_core.HOURS_NEXT_OPEN, market, code, when, errors)


def next_close(market, code, when=None, *, errors="propagate"):
    """The first moment at or after each moment at which trading time ends (a break or the close).

    In the forms next_open answers.
    """
    return _next(_core.HOURS_NEXT_CLOSE, market, code, when, errors)


def _single_text(value, name):
    if not isinstance(value, str):
        raise TypeError(f"{name} must be one str, not {type(value).__name__}")
    return value


def sessions(market, code, start, end=None):
    """The phases of the trade dates from `start` to `end`, both included, of one instrument: a DataFrame.

    One row a phase, in time order, the night session held the evening
    before a trade date (and its call auction) on that trade date's rows;
    the columns trade_date (datetime64[ns], the day), phase (its name),
    start and end (Asia/Shanghai timestamps, [start, end)), accepts_orders
    and matches_orders (<NA> for an unknown phase). A trade date whose hours
    no source gives has one row, phase "unknown", start and end NaT. The ends may be years or months
    as count_trade_dates reads them. ValueError for a market no venue has.
    """
    import pandas as pd
    market, code = _single_text(market, "market"), _single_text(code, "code")
    first, last = _dates.range_arrays(start, end)
    if first.ndim or last.ndim:
        raise TypeError("start and end must be single dates")
    first, last = int(first), int(last)
    if _dates.NAT in (first, last):
        raise ValueError(f"{'start' if first == _dates.NAT else 'end'}: NaT is not a date")
    answer = _core.sessions(market, code, first, last)
    if answer is None:
        raise ValueError(f"market {market!r} belongs to no venue of the loaded data: its trade dates and hours "
                         "are unknown")
    (days, phases, starts, ends), reported = answer
    _report(reported, lambda row: f"{market} {code} on {_dates.iso_of_day(days[row])}")
    return pd.DataFrame({
        "trade_date": days.view("datetime64[D]").astype("datetime64[ns]"),
        "phase": _NAMES.take(phases),
        "start": _moments.zoned(pd, starts.view("datetime64[s]")),
        "end": _moments.zoned(pd, ends.view("datetime64[s]")),
        "accepts_orders": _flags(pd, _ACCEPTS, phases),
        "matches_orders": _flags(pd, _MATCHES, phases),
    })


def _flags(pd, table, phases):
    """A phase's flag per row, <NA> for an unknown phase."""
    return pd.arrays.BooleanArray(table.take(phases), phases == PHASE_NAMES.index("unknown"))
