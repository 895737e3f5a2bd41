"""Dates in the forms Python users hold them, to numpy day numbers and the library's YYYYMMDD.

A date is a calendar day. A moment (a datetime, a pandas.Timestamp, a
datetime64 finer than a day) is read on Beijing's clock: a naive one as
Beijing's wall time already, one with a zone converted to Asia/Shanghai first.
"""

import numpy as np

from . import _arguments
from . import _ttservice as _core

DATE_FORMS = ("datetime.date, datetime.datetime, pandas.Timestamp, numpy.datetime64, 'YYYYMMDD', 'YYYY-MM-DD' "
              "or 'today'")
NAT = np.iinfo(np.int64).min
# datetime64 units that name spans of days rather than days or moments.
_SPAN_UNITS = ("Y", "M", "W")


def refused(value, array, name, forms=DATE_FORMS, what="a date"):
    """TypeError for a value that is no date, naming what was passed and how a date is written."""
    shown = _arguments.kind_name(value, array)
    kind = array.dtype.kind
    if kind in "iu" and array.ndim == 0:
        hint = f" {value}: write it as the text '{value}', a datetime.date or a numpy.datetime64"
    elif kind in "iu":
        hint = ": write dates as text ('20240927'), datetime.date or numpy.datetime64"
    elif kind == "S":
        hint = f" {value!r}: decode it to str first" if array.ndim == 0 else ": decode them to str first"
    elif kind == "f" and array.ndim == 0:
        hint = f" {value!r}"
    else:
        hint = ""
    return TypeError(f"{name} must be {what} ({forms}), not {shown}{hint}")


def _moment_days(array, name):
    """A datetime64 array of any day or finer unit as int64 day numbers (NaT stays NaT)."""
    unit = np.datetime_data(array.dtype)[0]
    if unit in _SPAN_UNITS:
        raise ValueError(f"{name}: datetime64[{unit}] names spans, not days: convert it to datetime64[D] first")
    return array.astype("datetime64[D]", copy=False).view(np.int64)


def day_array(value, name, propagate=False):
    """A date argument as an int64 array of numpy day numbers (datetime64[D]) in its own shape.

    A missing value (None, NaN, pandas.NA, NaT) is NaT when `propagate`, else
    refused. datetime64 input is taken as it is (the module refuses days the
    calendar cannot hold, naming them); other forms are parsed.
    """
    array = _arguments.as_array(value)
    kind = array.dtype.kind
    if kind == "M":
        return _moment_days(array, name)
    if _arguments.all_nan(array):
        if not propagate:
            raise ValueError(f"{name}: nan is not a date")
        return np.full(array.shape, NAT, dtype=np.int64)
    if kind not in "UO":
        raise refused(value, array, name)
    ymd = _core.parse_dates(array.ravel().tolist(), name, propagate)
    return _core.day_numbers_of_ymd(ymd).reshape(array.shape)


def ymd_array(value, name, propagate=False):
    """A date argument as an int32 array of YYYYMMDD in its own shape: 0 for a missing date."""
    days = day_array(value, name, propagate)
    flat = days.ravel()
    missing = flat == NAT
    if not missing.any():
        return _core.ymd_of_day_numbers(np.ascontiguousarray(flat), name).reshape(days.shape)
    if not propagate:
        raise ValueError(f"{name}: NaT is not a date")
    ymd = np.zeros(flat.size, dtype=np.int32)
    ymd[~missing] = _core.ymd_of_day_numbers(np.ascontiguousarray(flat[~missing]), name)
    return ymd.reshape(days.shape)


def iso(ymd):
    """One YYYYMMDD as YYYY-MM-DD, for messages."""
    ymd = int(ymd)
    return f"{ymd // 10000:04d}-{ymd // 100 % 100:02d}-{ymd % 100:02d}"


def iso_of_day(day):
    """One day number as YYYY-MM-DD (or NaT), for messages."""
    return str(np.int64(day).astype("datetime64[D]"))


def span_arrays(value, name, propagate=False):
    """A range's end as (first days, last days, one day) arrays in its own shape.

    Each item is a date as day_array reads it, or a year (2027, "2027") or a
    month (202702, "202702", "2027-02"), an int written as its digits: the
    first and last day numbers of the days it names, and whether it names
    one day (None for datetime64 input: every day but NaT names one). A
    missing end is NaT (naming no day) when `propagate`.
    """
    array = _arguments.as_array(value)
    if array.dtype.kind == "M":
        days = _moment_days(array, name)
        return days, days, None
    if _arguments.all_nan(array) and propagate:
        days = np.full(array.shape, NAT, dtype=np.int64)
        return days, days, np.zeros(array.shape, dtype=bool)
    if array.dtype.kind not in "UOiu":
        raise refused(value, array, name, f"{DATE_FORMS}, 2027, 202702 or '2027-02'", "a date, a year or a month")
    firsts, lasts, one_day = _core.parse_date_spans(array.ravel().tolist(), name, propagate)
    return (_core.day_numbers_of_ymd(firsts).reshape(array.shape),
            _core.day_numbers_of_ymd(lasts).reshape(array.shape), one_day.reshape(array.shape))


def range_arrays(start, end, propagate=False):
    """The first and last day numbers of the ranges from `start` to `end`.

    `end` None: the whole years or months that `start` names; ValueError for
    a date there (more likely an end left out than a range of one day).
    """
    firsts, lasts, one_day = span_arrays(start, "start", propagate)
    if end is None:
        one_day = firsts != NAT if one_day is None else one_day
        if one_day.any():
            day = firsts.ravel()[int(np.argmax(one_day.ravel()))]
            raise ValueError(f"end is missing beside the date {iso_of_day(day)}: a year (2027) or a month (202702) "
                             "stands alone, a date does not")
        return firsts, lasts
    return firsts, span_arrays(end, "end", propagate)[1]
