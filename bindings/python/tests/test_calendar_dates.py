"""Dates as people say them: years and months for ranges, today, and the roll either way."""
import datetime
import warnings

import numpy as np
import pytest

import ttservice as tt
from ttservice import _dates, _ttservice

D = datetime.date

RANGE_CASES = [
    (tt.count_trade_dates, (2024,), 242),
    (tt.count_trade_dates, ("2024",), 242),
    (tt.count_trade_dates, (202410,), 18),
    (tt.count_trade_dates, ("2024-10",), 18),
    (tt.count_trade_dates, ("202409", 202410), 37),
    (tt.count_trade_dates, (2023, "2024"), 484),
    (tt.count_trade_dates, ("2024-10-08", 202410), 18),
    (tt.count_trade_dates, (20241008, 20241009), 2),  # an int is read as its digits
    (tt.count_trade_dates, (D(2024, 10, 1), "2024-10"), 18),
    (tt.count_trade_dates, (np.datetime64("2024-10-01"), 202410), 18),
]


@pytest.mark.parametrize("function, args, expected", RANGE_CASES)
def test_years_and_months_stand_for_their_days(function, args, expected):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert function(*args) == expected


def test_range_lists_take_years_and_months():
    assert tt.holidays(202410, as_list=True) == [D(2024, 10, day) for day in (1, 2, 3, 4, 7)]
    assert tt.holidays("2024-09", "202410").equals(tt.holidays("2024-09-01", "2024-10-31"))
    assert tt.trade_dates("202410", "2024-10-09", as_list=True) == [D(2024, 10, 8), D(2024, 10, 9)]
    assert len(tt.trade_dates(2024)) == 242
    with pytest.warns(tt.ProvisionalWarning):
        assert tt.holidays("2027-05", as_list=True) == [D(2027, 5, 3), D(2027, 5, 4)]
    with pytest.warns(tt.ProvisionalWarning):
        assert tt.count_trade_dates(2027) == 248


def test_array_ends_are_read_one_by_one():
    counted = tt.count_trade_dates([2023, "202410", "2024-02"])
    assert counted.tolist() == [242, 18, 15]
    assert tt.count_trade_dates(np.array([2023, 2024]), 2024).tolist() == [484, 242]


def test_today_is_the_library_clocks_day():
    ymd = _ttservice.today()
    today = np.datetime64(D(ymd // 10000, ymd // 100 % 100, ymd % 100), "D").astype(np.int64)
    assert _dates.day_array("today", "d") == today
    assert _dates.day_array(["2024-10-08", "today"], "d").tolist() == [np.datetime64("2024-10-08").astype(int), today]
    first, last, one_day = _dates.span_arrays("today", "start")
    assert first == today and last == today and one_day


ROLL_CASES = [
    ("2024-10-07", "previous", D(2024, 9, 30)),
    ("2024-10-07", "next", D(2024, 10, 8)),
    ("2024-09-30", "previous", D(2024, 9, 30)),
    ("2024-09-29", "previous", D(2024, 9, 27)),
]


@pytest.mark.parametrize("d, direction, expected", ROLL_CASES)
def test_roll_either_way(d, direction, expected):
    assert tt.roll_trade_date(d, direction) == expected


def test_roll_is_numpys_roll_given_the_same_holidays():
    closed = tt.holidays(1991, 2026, as_list=True)
    days = np.datetime64("1992-01-01") + np.arange(0, 12000, 3).astype("timedelta64[D]")
    for direction, roll in (("next", "forward"), ("previous", "backward")):
        ours = tt.roll_trade_date(days, direction)
        assert ours.dtype == np.dtype("datetime64[D]")
        assert np.array_equal(ours, np.busday_offset(days, 0, roll=roll, holidays=closed))
    assert np.array_equal(tt.roll_trade_date(days), tt.advance_trade_date(days, 0))


def test_roll_warns_and_raises_as_the_steps():
    with pytest.warns(tt.ProvisionalWarning):
        assert tt.roll_trade_date("2027-02-06", "previous") == D(2027, 2, 4)
    with pytest.raises(tt.OutsideCalendarError, match="1980-01-01 previous"):
        tt.roll_trade_date("1980-01-01", "previous")


ERROR_CASES = [
    (lambda: tt.count_trade_dates(20271, 2027), ValueError, "start: not a date: '20271' (expected YYYYMMDD or"),
    (lambda: tt.count_trade_dates("2027-13"), ValueError, "start: not a real month of 1400-01 to 9999-12: '2027-13'"),
    (lambda: tt.holidays(202713, 2027), ValueError, "start: not a real month of 1400-01 to 9999-12: '202713'"),
    (lambda: tt.trade_dates(99999), ValueError, "start: not a date: '99999'"),
    (lambda: tt.count_trade_dates(1399), ValueError, "start: not a year of 1400 to 9999: '1399'"),
    (lambda: tt.count_trade_dates(2024, "tody"), ValueError, "end: not a date: 'tody'"),
    (lambda: tt.is_trade_date("Today"), ValueError, "d: not a date: 'Today'"),
    (lambda: tt.is_trade_date("2024"), ValueError, "d: not a date: '2024'"),
    (lambda: tt.count_trade_dates("2024-10-08"), ValueError, "end is missing beside the date 2024-10-08"),
    (lambda: tt.holidays([2023, 2024]), TypeError, "single dates"),
    (lambda: tt.count_trade_dates([2024, "2024-10-08"]), ValueError, "end is missing beside the date 2024-10-08"),
    (lambda: tt.count_trade_dates(True), TypeError, "not bool"),
    (lambda: tt.count_trade_dates(2024.0), TypeError, "not float"),
    (lambda: tt.count_trade_dates([2024, 2024.0]), TypeError, "not float"),
    (lambda: tt.roll_trade_date("2024-10-07", "back"), ValueError, "direction must be 'next' or 'previous'"),
    (lambda: tt.roll_trade_date("2024-10-07", -1), ValueError, "direction must be 'next' or 'previous'"),
]


@pytest.mark.parametrize("call, error, message", ERROR_CASES)
def test_what_names_no_days_is_refused_with_the_dates_messages(call, error, message):
    with pytest.raises(error, match=message.replace("(", r"\(")):
        call()
