"""Stock types, trading units, unit words, operation names, occupation days."""

import warnings

import numpy as np

from . import _arguments as _args
from . import _dates
from . import _pandas
from . import _rows
from . import _standing
from . import _ttservice as _core
from ._errors import NotATradeDateWarning

OPERATIONS = dict(_core.operation_constants())
_OPERATION_VALUES = np.array(sorted(set(OPERATIONS.values())), dtype=np.int32)


def _names_column(rows, names):
    """None: every name left out (the data centre's); else a name per row, None or NaN left out."""
    return None if names is None else rows.kept(_args.flat(names, rows.shape))


def _operations(op):
    ops = _args.int_array(op, "op")
    unnamed = ~np.isin(ops, _OPERATION_VALUES)
    if unnamed.any():
        raise ValueError(f"op {int(ops[unnamed].ravel()[0])} is not an operation (see ttservice.OPT_* constants)")
    return ops


def _instrument(market, code, errors, *others, pandas=(), missing=None):
    """The Rows of a call on instruments, and its market and code columns without the missing rows.

    `missing` marks more missing rows: an array of the shape of one of `others`.
    """
    propagate = _args.propagates(errors)
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    rows = _rows.Rows(_args.shape_of(markets, codes, *others), propagate, _pandas.like(market, code, *pandas))
    market_column, code_column = rows.texts(markets), rows.texts(codes)
    if missing is not None:
        rows.note(_args.flat(missing, rows.shape))
    return rows, rows.kept(market_column), rows.kept(code_column)


def is_typed_stock(type, market, code, name=None, *, errors="propagate"):
    """Whether the instrument is of the public stock type `type` (bool).

    `name` is the instrument's display name, read by the name rules (an
    "ST" share, for instance); left out (None, or None/NaN in a column) it is
    the name the loaded instrument details hold. Every argument may be a
    sequence, array or Series: the answer is bools of their broadcast shape
    (a Series for Series). A missing market or code answers missing.
    """
    types = _args.int_array(type, "type")
    names = None if name is None else _args.text_array(name, "name")
    rows, markets, codes = _instrument(market, code, errors, types, *([] if names is None else [names]),
                                       pandas=(type, name))
    answers = _core.typed_stock(rows.kept(_args.int_column(types, rows.shape)), markets, codes,
                                _names_column(rows, names), rows.kept_count)
    return rows.answer(answers, "bool")


def stock_types(market, code, name=None, *, errors="propagate"):
    """The public stock types that hold for the instrument, as a list of int.

    `name` as for is_typed_stock. For arrays, an object array of lists.
    """
    names = None if name is None else _args.text_array(name, "name")
    rows, markets, codes = _instrument(market, code, errors, *([] if names is None else [names]), pandas=(name,))
    answers = _core.stock_types(markets, codes, _names_column(rows, names), rows.kept_count)
    return rows.answer(answers, "object")


def defined_stock_types():
    """Every public stock type the rules define, in ascending order (list of int)."""
    return list(_core.defined_stock_types())


def _type_text(describe, type):
    types = _args.int_array(type, "type")
    rows = _rows.Rows(types.shape, False, _pandas.like(type))
    return rows.answer(describe(_args.int_column(types, rows.shape), rows.count), "object")


def stock_type_label(type):
    """The short English label of a public stock type ("A share"); "" when it has none."""
    return _type_text(_core.stock_type_label, type)


def stock_type_rule(type):
    """The rule a public stock type holds by, as text; "" for a type not defined."""
    return _type_text(_core.stock_type_rule, type)


def trade_min_unit(market, code, op, *, errors="propagate"):
    """The minimum quantity step of an order of operation `op` (an OPT_* constant), as int32.

    ValueError for a number that names no operation.
    """
    ops = _operations(op)
    rows, markets, codes = _instrument(market, code, errors, ops, pandas=(op,))
    answers = _core.trade_min_unit(markets, codes, rows.kept(_args.int_column(ops, rows.shape)), rows.kept_count)
    return rows.answer(answers, "int")


def ui_min_unit(market, code, lot=True, *, errors="propagate"):
    """The quantity step order entry shows; with `lot` False the board-lot rules do not apply."""
    lots = _args.int_array(lot, "lot", bool_allowed=True)
    rows, markets, codes = _instrument(market, code, errors, lots, pandas=(lot,))
    answers = _core.ui_min_unit(markets, codes, rows.kept(_args.int_column(lots, rows.shape)), rows.kept_count)
    return rows.answer(answers, "int")


def board_lot(market, code, *, errors="propagate"):
    """The instrument's board lot (trading unit), as int32."""
    rows, markets, codes = _instrument(market, code, errors)
    return rows.answer(_core.board_lot(markets, codes, rows.kept_count), "int")


def unit_word(market, code, *, errors="propagate"):
    """The word the instrument is counted in: "股", "张", "份" or "手" (str)."""
    rows, markets, codes = _instrument(market, code, errors)
    return rows.answer(_core.unit_word(markets, codes, rows.kept_count), "object")


def operation_name(op):
    """The display name of an operation (str); "" for a number that names none."""
    ops = _args.int_array(op, "op")
    rows = _rows.Rows(ops.shape, False, _pandas.like(op))
    return rows.answer(_core.operation_name(_args.int_column(ops, rows.shape), rows.count), "object")


def occupation_days(market, code, date, *, errors="propagate"):
    """Capital-occupation days of a repo of the instrument done on `date` (int32).

    0 for an instrument that is no known repo (whatever the date). `date` in
    any of the forms datetime.date, datetime.datetime, pandas.Timestamp,
    numpy.datetime64, 'YYYYMMDD' or 'YYYY-MM-DD'. A count resting on
    provisional days warns ProvisionalWarning; on days outside the calendar
    it raises OutsideCalendarError. A repo's count from a day that is no
    trade date warns NotATradeDateWarning. A missing market, code or date
    answers missing.
    """
    dates = _dates.ymd_array(date, "date", _args.propagates(errors))
    rows, markets, codes = _instrument(market, code, errors, dates, pandas=(date,), missing=dates == 0)
    date_column = rows.kept(_args.int_column(dates, rows.shape))
    verdict = _core.occupation_days(markets, codes, date_column, rows.kept_count)

    def describe(row):
        return f"date {_dates.iso(date_column[row if date_column.size > 1 else 0])}"
    answers = _standing.check(verdict, describe)
    _warn_unless_trade_dates(date_column, answers)
    return rows.answer(answers, "int")


def _warn_unless_trade_dates(date_column, answers):
    """NotATradeDateWarning, as the tool's overdue warns, for the counted days that are no trade dates."""
    counted = answers > 0  # a repo's, inside the calendar (check raised for the others)
    if not counted.any():
        return
    dates = np.unique(np.broadcast_to(date_column, answers.shape)[counted])
    days = _core.day_numbers_of_ymd(np.ascontiguousarray(dates, dtype=np.int32))
    trade = _core.is_trade_date(np.ascontiguousarray(days, dtype=np.int64), days.size)[0]
    off = dates[~trade]
    if off.size == 0:
        return
    others = f" and {off.size - 1} other date{'s' if off.size > 2 else ''} are not trade dates" if off.size > 1 \
        else " is not a trade date"
    warnings.warn(f"date {_dates.iso(off[0])}{others} of the loaded calendar", NotATradeDateWarning,
                  stacklevel=_standing._caller_level())
