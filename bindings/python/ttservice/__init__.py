"""The market rules, trading units, repo days and trade calendar of ttservice.

Every function takes scalars, or sequences, numpy arrays and pandas Series
for its market, code, date and number arguments, broadcast as numpy does:
scalars answer scalars (dates as datetime.date), arrays answer a numpy array
of the broadcast shape (bool, int32, datetime64[D], or object for texts and
lists), computed in C++ without the interpreter lock. The first call loads
the bundled data unless load_data loaded another folder.

Dates may be datetime.date, datetime.datetime, pandas.Timestamp,
numpy.datetime64, "YYYYMMDD", "YYYY-MM-DD" or "today" (the library clock's
day); the ends of a range may also be a year (2027, "2027") or a month
(202702, "202702", "2027-02"). A malformed or impossible date
raises ValueError naming it; a value of the wrong type TypeError. An answer
resting on a provisional day of the calendar warns ProvisionalWarning; a date
outside the calendar raises OutsideCalendarError (a ValueError); a repo's
occupation days from a day that is no trade date warn NotATradeDateWarning.

Trading hours (trading_phase, is_trading_time, trade_date_of, next_open,
next_close, sessions) take moments: datetime64 columns and naive datetimes
are Beijing time, tz-aware ones are converted. Hours no source gives for
that day warn AssumedHoursWarning; an unknown board or product answers
"unknown", never a guess.
"""

from . import _ttservice
from ._errors import AssumedHoursWarning, NotATradeDateWarning, OutsideCalendarError, ProvisionalWarning
from ._data import load_data
from ._rules import (
    is_typed_stock,
    stock_types,
    defined_stock_types,
    stock_type_label,
    stock_type_rule,
    trade_min_unit,
    ui_min_unit,
    board_lot,
    unit_word,
    operation_name,
    occupation_days,
    OPERATIONS as _OPERATIONS,
)
from ._calendar import (
    is_trade_date,
    next_trade_date,
    previous_trade_date,
    advance_trade_date,
    roll_trade_date,
    count_trade_dates,
    trade_dates,
    holidays,
    closures,
    ClosedDay,
    calendar_range,
    calendar_spans,
)
from ._hours import (
    trading_phase,
    is_trading_time,
    trade_date_of,
    next_open,
    next_close,
    sessions,
    PHASE_NAMES,
)
from ._families import families, family_functions as _family_functions
from ._classify import classify

__version__ = _ttservice.__version__

globals().update(_family_functions())
globals().update(_OPERATIONS)

__all__ = [
    "OutsideCalendarError",
    "ProvisionalWarning",
    "NotATradeDateWarning",
    "AssumedHoursWarning",
    "load_data",
    "is_typed_stock",
    "stock_types",
    "defined_stock_types",
    "stock_type_label",
    "stock_type_rule",
    "trade_min_unit",
    "ui_min_unit",
    "board_lot",
    "unit_word",
    "operation_name",
    "occupation_days",
    "is_trade_date",
    "next_trade_date",
    "previous_trade_date",
    "advance_trade_date",
    "roll_trade_date",
    "count_trade_dates",
    "trade_dates",
    "holidays",
    "closures",
    "ClosedDay",
    "calendar_range",
    "calendar_spans",
    "trading_phase",
    "is_trading_time",
    "trade_date_of",
    "next_open",
    "next_close",
    "sessions",
    "PHASE_NAMES",
    "families",
    "classify",
    *_family_functions(),
    *_OPERATIONS,
]
