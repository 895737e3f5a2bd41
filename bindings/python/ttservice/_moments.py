"""Moments in the forms Python users hold them, to seconds since 1970 UTC, and back.

A naive moment (a datetime64 column, a naive datetime or pandas.Timestamp, a
text "YYYY-MM-DD HH:MM[:SS]") is Beijing's wall time; one with a zone (a
tz-aware Timestamp, Series or DatetimeIndex, an aware datetime, an ISO 8601
text with an offset) is converted. Answers go back the same way: a numpy
array as Beijing's wall time, pandas and scalars with Beijing's zone.
"""

import datetime

import numpy as np

from . import _arguments
from . import _pandas
from . import _ttservice as _core

NAT = np.iinfo(np.int64).min
BEIJING_OFFSET = 8 * 3600
FORMS = ("numpy.datetime64 (naive: Beijing time), datetime.datetime, pandas.Timestamp, "
         "'YYYY-MM-DD HH:MM[:SS]' in Beijing time or ISO 8601 with an offset")
_EPOCH = datetime.datetime(1970, 1, 1)
# datetime64 units of days or spans of days: no moment of the day is named.
_DAY_UNITS = ("Y", "M", "W", "D")


def _zoned_utc(value):
    """A tz-aware pandas Series or Index as naive UTC datetime64, or None for any other value."""
    pd = _pandas.loaded()
    if pd is None or not isinstance(value, (pd.Series, pd.Index)) or not isinstance(value.dtype, pd.DatetimeTZDtype):
        return None
    if isinstance(value, pd.Series):
        return value.dt.tz_convert("UTC").dt.tz_localize(None).to_numpy()
    return value.tz_convert("UTC").tz_localize(None).to_numpy()


# datetime64 units the module reads as they are: (values a second, seconds a value).
_UNITS = {"h": (1, 3600), "m": (1, 60), "s": (1, 1), "ms": 1000, "us": 10**6, "ns": 10**9}


def _raw(array, name, offset):
    """A datetime64 array as the module's moment column: (int64 values, values a second, seconds a value, offset)."""
    unit, count = np.datetime_data(array.dtype)
    if unit in _DAY_UNITS:
        raise ValueError(f"{name}: datetime64[{unit}] names days, not moments: give a time of day "
                         "(datetime64[s], a datetime)")
    if unit not in _UNITS or count != 1:
        array, unit = array.astype("datetime64[s]"), "s"
    scale = _UNITS[unit]
    per_second, each = scale if isinstance(scale, tuple) else (scale, 1)
    return array.view(np.int64), per_second, each, offset


def seconds(column):
    """One value of a moment column as seconds since 1970 UTC (NaT stays NaT), for messages."""
    if int(column[0].reshape(-1)[0]) == NAT:
        return NAT
    return _held(_python_seconds(column))


def moment_column(value, name, propagate=False):
    """A moment argument as the module's column: (int64 values in its shape, values a second, seconds a value,
    seconds to take off: Beijing's 8 hours for naive moments).

    A missing value (None, NaN, pandas.NA, NaT) is NaT when `propagate`,
    else refused with ValueError.
    """
    utc = _zoned_utc(value)
    if utc is not None:
        column = _raw(utc, name, 0)
    else:
        array = _arguments.as_array(value)
        if array.dtype.kind == "M":
            column = _raw(array, name, BEIJING_OFFSET)
        elif _arguments.all_nan(array) or array.size == 0:
            column = np.full(array.shape, NAT, dtype=np.int64), 1, 1, 0
        elif array.dtype.kind in "UO":
            items = [_item_seconds(item, name) for item in array.ravel().tolist()]
            column = np.array(items, dtype=np.int64).reshape(array.shape), 1, 1, 0
        else:
            shown = _arguments.kind_name(value, array)
            raise TypeError(f"{name} must be a moment ({FORMS}), not {shown}")
    if not propagate and column[0].size and (column[0] == NAT).any():
        raise ValueError(f"{name}: a missing value is not a moment")
    return column


def _item_seconds(item, name):
    """One item of an object column or list as seconds, NaT for a missing one."""
    if _core_missing(item):
        return NAT
    if isinstance(item, datetime.datetime):
        if item.tzinfo is not None and item.utcoffset() is not None:
            delta = item.astimezone(datetime.timezone.utc).replace(tzinfo=None) - _EPOCH
            return delta.days * 86400 + delta.seconds
        delta = item - _EPOCH
        return delta.days * 86400 + delta.seconds - BEIJING_OFFSET
    if isinstance(item, np.datetime64):
        return seconds(_raw(np.array(item), name, BEIJING_OFFSET))
    if isinstance(item, str):
        parsed = _core.moment_of_text(item)
        if parsed is None:
            raise ValueError(f"{name}: {item!r} is neither YYYY-MM-DD HH:MM[:SS] in Beijing time "
                             "nor ISO 8601 with an offset")
        return parsed
    if isinstance(item, datetime.date):
        raise TypeError(f"{name} must be a moment ({FORMS}), not the date {item}: a date names a day, "
                        "not a moment of it")
    raise TypeError(f"{name} must be a moment ({FORMS}), not {type(item).__name__}")


def _python_seconds(column):
    """One value of a moment column as seconds, in Python's ints (no wrapping)."""
    values, per_second, each, offset = column
    return int(values.reshape(-1)[0]) // per_second * each - offset


def _held(second):
    """Seconds held inside int64 as the module holds them: a moment far beyond any data stays beyond it."""
    return max(NAT + 1, min(second, np.iinfo(np.int64).max))


def _core_missing(item):
    return item is None or _core.missing_rows(np.array([item], dtype=object)) is not None


def now():
    """The library clock's moment, as a moment column of one value."""
    return np.array(_core.current_moment(), dtype=np.int64), 1, 1, 0


_BEIJING = None


def beijing_zone():
    """Asia/Shanghai as a tzinfo (a fixed UTC+8 where the zone database is missing)."""
    global _BEIJING
    if _BEIJING is None:
        try:
            import zoneinfo
            _BEIJING = zoneinfo.ZoneInfo(_pandas.BEIJING)
        except (ImportError, LookupError, OSError):
            _BEIJING = datetime.timezone(datetime.timedelta(hours=8), "CST")
    return _BEIJING


def answer(flat, shape):
    """UTC datetime64[s] answers as numpy wants them (Beijing's wall time) or one aware datetime."""
    seconds = flat.view(np.int64)
    if shape == ():
        if seconds[0] == NAT:
            return None
        return datetime.datetime.fromtimestamp(int(seconds[0]), beijing_zone())
    wall = np.where(seconds == NAT, NAT, seconds + BEIJING_OFFSET)
    return wall.view("datetime64[s]").reshape(shape)


def zoned(pd, flat):
    """UTC datetime64[s] answers as pandas values with Beijing's zone."""
    return pd.DatetimeIndex(flat.astype("datetime64[ns]")).tz_localize("UTC").tz_convert(_pandas.BEIJING).array
