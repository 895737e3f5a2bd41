"""Stock types, trading units, unit words, operation names, occupation days."""

import warnings

import numpy as np

from . import _arguments as _args
from . import _dates
from . import _standing
from . import _ttservice as _core
from ._errors import NotATradeDateWarning

OPERATIONS = dict(_core.operation_constants())
_OPERATION_VALUES = np.array(sorted(set(OPERATIONS.values())), dtype=np.int32)


def _names_column(name, shape):
    """None: every name left out (the data centre's); else str per row, None or NaN left out."""
    if name is None:
        return None
    return _args.text_column(_args.text_array(name, "name"), shape)


def _operations(op):
    ops = _args.int_array(op, "op")
    unnamed = ~np.isin(ops, _OPERATION_VALUES)
    if unnamed.any():
        raise ValueError(f"op {int(ops[unnamed].ravel()[0])} is not an operation (see ttservice.OPT_* constants)")
    return ops


def is_typed_stock(type, market, code, name=None):
    """Whether the instrument is of the public stock type `type` (bool).

    `name` is the instrument's display name, read by the name rules (an
    "ST" share, for instance); left out (None, or None/NaN in a column) it is
    the name the loaded instrument details hold. Every argument may be a
    sequence, array or Series: the answer is a bool array of their broadcast
    shape.
    """
    types = _args.int_array(type, "type")
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    names = None if name is None else _args.text_array(name, "name")
    shape = _args.shape_of(types, markets, codes, *([] if names is None else [names]))
    answers = _core.typed_stock(_args.int_column(types, shape), _args.text_column(markets, shape),
                                _args.text_column(codes, shape), _names_column(names, shape), _args.rows_of(shape))
    return _args.answer(answers, shape)


def stock_types(market, code, name=None):
    """The public stock types that hold for the instrument, as a list of int.

    `name` as for is_typed_stock. For arrays, an object array of lists.
    """
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    names = None if name is None else _args.text_array(name, "name")
    shape = _args.shape_of(markets, codes, *([] if names is None else [names]))
    answers = _core.stock_types(_args.text_column(markets, shape), _args.text_column(codes, shape),
                                _names_column(names, shape), _args.rows_of(shape))
    return _args.answer(answers, shape)


def defined_stock_types():
    """Every public stock type the rules define, in ascending order (list of int)."""
    return list(_core.defined_stock_types())


def _type_text(describe, type):
    types = _args.int_array(type, "type")
    shape = types.shape
    return _args.answer(describe(_args.int_column(types, shape), _args.rows_of(shape)), shape)


def stock_type_label(type):
    """The short English label of a public stock type ("A share"); "" when it has none."""
    return _type_text(_core.stock_type_label, type)


def stock_type_rule(type):
    """The rule a public stock type holds by, as text; "" for a type not defined."""
    return _type_text(_core.stock_type_rule, type)


def _market_code(market, code, *others):
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    shape = _args.shape_of(markets, codes, *others)
    return markets, codes, shape


def trade_min_unit(market, code, op):
    """The minimum quantity step of an order of operation `op` (an OPT_* constant), as int32.

    ValueError for a number that names no operation.
    """
    ops = _operations(op)
    markets, codes, shape = _market_code(market, code, ops)
    answers = _core.trade_min_unit(_args.text_column(markets, shape), _args.text_column(codes, shape),
                                   _args.int_column(ops, shape), _args.rows_of(shape))
    return _args.answer(answers, shape)


def ui_min_unit(market, code, lot=True):
    """The quantity step order entry shows; with `lot` False the board-lot rules do not apply."""
    lots = _args.int_array(lot, "lot", bool_allowed=True)
    markets, codes, shape = _market_code(market, code, lots)
    answers = _core.ui_min_unit(_args.text_column(markets, shape), _args.text_column(codes, shape),
                                _args.int_column(lots, shape), _args.rows_of(shape))
    return _args.answer(answers, shape)


def board_lot(market, code):
    """The instrument's board lot (trading unit), as int32."""
    markets, codes, shape = _market_code(market, code)
    answers = _core.board_lot(_args.text_column(markets, shape), _args.text_column(codes, shape),
                              _args.rows_of(shape))
    return _args.answer(answers, shape)


def unit_word(market, code):
    """The word the instrument is counted in: "股", "张", "份" or "手" (str)."""
    markets, codes, shape = _market_code(market, code)
    answers = _core.unit_word(_args.text_column(markets, shape), _args.text_column(codes, shape),
                              _args.rows_of(shape))
    return _args.answer(answers, shape)


def operation_name(op):
    """The display name of an operation (str); "" for a number that names none."""
    ops = _args.int_array(op, "op")
    shape = ops.shape
    return _args.answer(_core.operation_name(_args.int_column(ops, shape), _args.rows_of(shape)), shape)


def occupation_days(market, code, date):
    """Capital-occupation days of a repo of the instrument done on `date` (int32).

    0 for an instrument that is no known repo (whatever the date). `date` in
    any of the forms datetime.date, datetime.datetime, pandas.Timestamp,
    numpy.datetime64, 'YYYYMMDD' or 'YYYY-MM-DD'. A count resting on
    provisional days warns ProvisionalWarning; on days outside the calendar
    it raises OutsideCalendarError. A repo's count from a day that is no
    trade date warns NotATradeDateWarning.
    """
    dates = _dates.ymd_array(date, "date")
    markets, codes, shape = _market_code(market, code, dates)
    date_column = _args.int_column(dates, shape)
    verdict = _core.occupation_days(_args.text_column(markets, shape), _args.text_column(codes, shape), date_column,
                                    _args.rows_of(shape))

    def describe(row):
        return f"date {_dates.iso(date_column[row if date_column.size > 1 else 0])}"
    answers = _standing.check(verdict, describe)
    _warn_unless_trade_dates(date_column, answers)
    return _args.answer(answers, shape)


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
