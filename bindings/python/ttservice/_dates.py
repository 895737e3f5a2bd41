"""Dates in the forms Python users hold them, to the library's YYYYMMDD."""

import numpy as np

from . import _arguments
from . import _ttservice as _core

DATE_FORMS = "datetime.date, datetime.datetime, pandas.Timestamp, numpy.datetime64, 'YYYYMMDD' or 'YYYY-MM-DD'"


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
