"""Dates in the forms Python users hold them, to the library's YYYYMMDD."""

import numpy as np

from . import _arguments
from . import _ttservice as _core

DATE_FORMS = ("datetime.date, datetime.datetime, pandas.Timestamp, numpy.datetime64, 'YYYYMMDD', 'YYYY-MM-DD' "
              "or 'today'")


def ymd_array(value, name):
    """A date argument as an int32 array of YYYYMMDD, in its own shape.

    ValueError names a malformed or impossible date, TypeError a value that
    is no date at all.
    """
    array = _arguments.as_array(value)
    kind = array.dtype.kind
    if kind == "M":
        days = array.astype("datetime64[D]").astype(np.int64)
        flat = _core.ymd_of_day_numbers(np.ascontiguousarray(days.ravel()), name)
    elif kind in "UO":
        flat = _core.parse_dates(array.ravel().tolist(), name)
    else:
        shown = type(value).__name__ if array.ndim == 0 else f"an array of {array.dtype}"
        raise TypeError(f"{name} must be a date ({DATE_FORMS}), not {shown}")
    return flat.reshape(array.shape)


def datetime64(ymd_flat):
    """YYYYMMDD answers as datetime64[D]; 0 (no date) as NaT."""
    return _core.day_numbers_of_ymd(np.ascontiguousarray(ymd_flat, dtype=np.int32)).view("datetime64[D]")


def iso(ymd):
    """One YYYYMMDD as YYYY-MM-DD, for messages."""
    ymd = int(ymd)
    return f"{ymd // 10000:04d}-{ymd // 100 % 100:02d}-{ymd % 100:02d}"


def day_array(value, name):
    """A date argument as an int64 array of numpy day numbers (datetime64[D]).

    datetime64 input is taken as it is (the module refuses NaT and days the
    calendar cannot hold, naming them); other forms are parsed.
    """
    array = _arguments.as_array(value)
    if array.dtype.kind == "M":
        return array.astype("datetime64[D]", copy=False).view(np.int64)
    return _core.day_numbers_of_ymd(ymd_array(array, name).ravel()).reshape(array.shape)


def iso_of_day(day):
    """One day number as YYYY-MM-DD (or NaT), for messages."""
    return str(np.int64(day).astype("datetime64[D]"))


def span_arrays(value, name):
    """A range's end as (first days, last days, one day) arrays in its own shape.

    Each item is a date as day_array reads it, or a year (2027, "2027") or a
    month (202702, "202702", "2027-02"), an int written as its digits: the
    first and last day numbers of the days it names, and whether it names
    one day.
    """
    array = _arguments.as_array(value)
    if array.dtype.kind == "M":
        days = array.astype("datetime64[D]", copy=False).view(np.int64)
        return days, days, np.ones(array.shape, dtype=bool)
    if array.dtype.kind not in "UOiu":
        shown = type(value).__name__ if array.ndim == 0 else f"an array of {array.dtype}"
        raise TypeError(f"{name} must be a date, a year or a month ({DATE_FORMS}, 2027, 202702 or '2027-02'), "
                        f"not {shown}")
    firsts, lasts, one_day = _core.parse_date_spans(array.ravel().tolist(), name)
    return (_core.day_numbers_of_ymd(firsts).reshape(array.shape),
            _core.day_numbers_of_ymd(lasts).reshape(array.shape), one_day.reshape(array.shape))


def range_arrays(start, end):
    """The first and last day numbers of the ranges from `start` to `end`.

    `end` None: the whole years or months that `start` names; ValueError for
    a date there (more likely an end left out than a range of one day).
    """
    firsts, lasts, one_day = span_arrays(start, "start")
    if end is None:
        if one_day.any():
            day = firsts.ravel()[int(np.argmax(one_day.ravel()))]
            raise ValueError(f"end is missing beside the date {iso_of_day(day)}: a year (2027) or a month (202702) "
                             "stands alone, a date does not")
        return firsts, lasts
    return firsts, span_arrays(end, "end")[1]
