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


def _seconds(array, name, offset):
    """datetime64 of a unit finer than a day as int64 seconds, `offset` taken off; NaT stays NaT."""
    unit = np.datetime_data(array.dtype)[0]
    if unit in _DAY_UNITS:
        raise ValueError(f"{name}: datetime64[{unit}] names days, not moments: give a time of day "
                         "(datetime64[s], a datetime)")
    seconds = array.astype("datetime64[s]").view(np.int64)
    missing = seconds == NAT
    return np.where(missing, NAT, seconds - offset)


def moment_array(value, name, propagate=False):
    """A moment argument as int64 seconds since 1970 UTC in its own shape.

    A missing value (None, NaN, pandas.NA, NaT) is NaT when `propagate`,
    else refused with ValueError.
    """
    utc = _zoned_utc(value)
    if utc is not None:
        seconds = _seconds(utc, name, 0)
    else:
        array = _arguments.as_array(value)
        if array.dtype.kind == "M":
            seconds = _seconds(array, name, BEIJING_OFFSET)
        elif _arguments.all_nan(array) or array.size == 0:
            seconds = np.full(array.shape, NAT, dtype=np.int64)
        elif array.dtype.kind in "UO":
            seconds = np.array([_item_seconds(item, name) for item in array.ravel().tolist()],
                               dtype=np.int64).reshape(array.shape)
        else:
            shown = _arguments.kind_name(value, array)
            raise TypeError(f"{name} must be a moment ({FORMS}), not {shown}")
    if not propagate and seconds.size and (seconds == NAT).any():
        raise ValueError(f"{name}: a missing value is not a moment")
    return seconds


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
        return int(_seconds(np.array(item), name, BEIJING_OFFSET))
    if isinstance(item, str):
        seconds = _core.moment_of_text(item)
        if seconds is None:
            raise ValueError(f"{name}: {item!r} is neither YYYY-MM-DD HH:MM[:SS] in Beijing time "
                             "nor ISO 8601 with an offset")
        return seconds
    if isinstance(item, datetime.date):
        raise TypeError(f"{name} must be a moment ({FORMS}), not the date {item}: a date names a day, "
                        "not a moment of it")
    raise TypeError(f"{name} must be a moment ({FORMS}), not {type(item).__name__}")


def _core_missing(item):
    return item is None or _core.missing_rows(np.array([item], dtype=object)) is not None


def now():
    """The library clock's moment, as a 0-d column."""
    return np.array(_core.current_moment(), dtype=np.int64)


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
