import datetime
import warnings

import numpy as np
import pandas as pd
import pytest

import ttservice as tt

D = datetime.date

# Around the National Day closure of 2024 (2024-10-01 to 2024-10-07).
OFFICIAL_CASES = [
    (tt.is_trade_date, ("2024-09-30",), True),
    (tt.is_trade_date, ("2024-10-01",), False),
    (tt.is_trade_date, ("2024-09-28",), False),  # a Saturday
    (tt.next_trade_date, ("2024-09-27",), D(2024, 9, 30)),
    (tt.next_trade_date, ("2024-09-30",), D(2024, 10, 8)),
    (tt.next_trade_date, ("2024-09-27", 3), D(2024, 10, 9)),
    (tt.previous_trade_date, ("2024-10-08",), D(2024, 9, 30)),
    (tt.previous_trade_date, ("2024-10-08", 2), D(2024, 9, 27)),
    (tt.advance_trade_date, ("2024-10-01", 0), D(2024, 10, 8)),
    (tt.advance_trade_date, ("2024-10-08", 0), D(2024, 10, 8)),
    (tt.advance_trade_date, ("2024-10-01", -1), D(2024, 9, 30)),
    (tt.advance_trade_date, ("2024-09-30", 1), D(2024, 10, 8)),
    (tt.count_trade_dates, ("2024-09-30", "2024-10-08"), 2),
    (tt.count_trade_dates, ("2024-01-01", "2024-12-31"), 242),
    (tt.count_trade_dates, ("2024-10-08", "2024-09-30"), 0),
]


@pytest.mark.parametrize("function, args, expected", OFFICIAL_CASES)
def test_official_answers_are_silent(function, args, expected):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        answer = function(*args)
    assert answer == expected and type(answer) is type(expected)


def test_date_lists_of_a_range():
    week = tt.holidays("2024-09-28", "2024-10-08")
    assert isinstance(week, pd.DatetimeIndex)
    assert list(week.date) == [D(2024, 10, day) for day in (1, 2, 3, 4, 7)]
    assert tt.holidays("2024-09-28", "2024-10-08", as_list=True) == [D(2024, 10, day) for day in (1, 2, 3, 4, 7)]
    assert tt.trade_dates("2024-09-27", "2024-10-08", as_list=True) == [D(2024, 9, 27), D(2024, 9, 30), D(2024, 10, 8)]
    assert tt.trade_dates("2024-10-08", "2024-09-27", as_list=True) == []
    assert len(tt.trade_dates("2024-10-08", "2024-09-27")) == 0
    with pytest.raises(TypeError):
        tt.trade_dates(["2024-09-27"], "2024-10-08")


def test_calendar_range_is_official_then_provisional():
    first, last = tt.calendar_range()
    spans = tt.calendar_spans()
    assert first == spans["official"][0] and last == spans["provisional"][1]
    assert spans["provisional"][0] == spans["official"][1] + datetime.timedelta(days=1)


# Answers resting on the provisional span (2027) warn; strict filters raise.
PROVISIONAL_CASES = [
    (tt.is_trade_date, ("2027-03-01",)),
    (tt.next_trade_date, ("2026-12-31",)),
    (tt.count_trade_dates, ("2026-12-01", "2027-01-31")),
    (tt.trade_dates, ("2026-12-25", "2027-01-10")),
    (tt.occupation_days, ("SH", "204001", "2026-12-31")),
]


@pytest.mark.parametrize("function, args", PROVISIONAL_CASES)
def test_provisional_answers_warn(function, args):
    with pytest.warns(tt.ProvisionalWarning, match="provisional") as record:
        function(*args)
    assert record[0].filename == __file__  # the warning points at the caller
    with warnings.catch_warnings():
        warnings.simplefilter("error", tt.ProvisionalWarning)
        with pytest.raises(tt.ProvisionalWarning):
            function(*args)


OUTSIDE_CASES = [
    (tt.is_trade_date, ("2030-01-02",), "2030-01-02"),
    (tt.is_trade_date, ("1980-01-02",), "1980-01-02"),
    (tt.previous_trade_date, (tt.calendar_range()[0],), "n 1"),  # none before the first
    (tt.next_trade_date, ("2027-12-31",), "2027-12-31"),
    (tt.count_trade_dates, ("2027-01-01", "2028-01-31"), "2028-01-31"),
    (tt.holidays, ("1980-01-01", "1991-12-31"), "1980-01-01"),
    (tt.occupation_days, ("SH", "204001", "2030-01-02"), "2030-01-02"),
]


@pytest.mark.parametrize("function, args, named", OUTSIDE_CASES)
def test_outside_dates_raise(function, args, named):
    with pytest.raises(tt.OutsideCalendarError, match=named) as raised:
        function(*args)
    assert isinstance(raised.value, ValueError)


def test_an_answer_resting_on_no_day_neither_warns_nor_raises():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert tt.occupation_days("SH", "600000", ["2030-01-02", "2027-03-01"]).tolist() == [0, 0]


def test_steps_refuse_what_is_no_step():
    with pytest.raises(ValueError, match="n must be 1 or more"):
        tt.next_trade_date("2024-09-27", 0)
    with pytest.raises(TypeError):
        tt.advance_trade_date("2024-09-27", 1.5)
    with pytest.raises(ValueError, match="^d: NaT is not a date$"):
        tt.is_trade_date(np.array(["2024-09-27", "NaT"], dtype="datetime64[D]"), errors="raise")


@pytest.fixture(scope="module")
def weekday_closures():
    return tt.holidays("1991-01-01", "2026-12-31").to_numpy().astype("datetime64[D]")


def test_vectorised_answers_equal_numpys_busday_functions_given_the_same_holidays(weekday_closures):
    rng = np.random.default_rng(7)
    days = np.datetime64("1992-01-01") + rng.integers(0, 12000, 20000).astype("timedelta64[D]")
    n = rng.integers(-30, 31, days.size)
    ours = tt.advance_trade_date(days, n)
    # From a day that is no trade date, n > 0 counts from the day itself: as
    # numpy does after rolling back to the trade date before it.
    roll_back = np.busday_offset(days, n, roll="backward", holidays=weekday_closures)
    roll_forward = np.busday_offset(days, n, roll="forward", holidays=weekday_closures)
    assert ours.dtype == roll_forward.dtype and np.array_equal(ours, np.where(n > 0, roll_back, roll_forward))
    trade_days = tt.is_trade_date(days)
    assert np.array_equal(ours[trade_days], roll_forward[trade_days])
    ends = days + rng.integers(-5, 400, days.size).astype("timedelta64[D]")
    counted = tt.count_trade_dates(days, ends)
    expected = np.where(ends >= days, np.busday_count(days, ends + 1, holidays=weekday_closures), 0)
    assert np.array_equal(counted, expected)
    assert np.array_equal(tt.is_trade_date(days), np.is_busday(days, holidays=weekday_closures))


def test_arrays_answer_as_scalar_calls_and_broadcast():
    days = ["2024-09-27", "2024-09-28", "2024-10-08"]
    grid = tt.next_trade_date(np.array(days)[:, None], [1, 2])
    assert grid.shape == (3, 2)
    assert grid.tolist() == [[tt.next_trade_date(d, n) for n in (1, 2)] for d in days]


def test_many_rows_answer_as_few_rows_do():
    # Enough rows that a call tables the calendar's span first: each answer,
    # warning and refusal must stay that of the calendar asked row by row.
    rng = np.random.default_rng(11)
    first, last = (np.datetime64(day, "D") for day in tt.calendar_range())
    span = int((last - first).astype(int)) + 1
    days = first + rng.integers(0, span, 5 * span).astype("timedelta64[D]")
    days[::997] = np.datetime64("NaT")
    ends = days + rng.integers(-3, 400, days.size).astype("timedelta64[D]")
    ends = np.minimum(ends, last)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tt.ProvisionalWarning)
        chunks = [slice(i, i + 1000) for i in range(0, days.size, 1000)]
        for many, few in [(tt.is_trade_date(days), [tt.is_trade_date(days[c]) for c in chunks]),
                          (tt.count_trade_dates(days, ends), [tt.count_trade_dates(days[c], ends[c]) for c in chunks])]:
            assert many.tolist() == np.concatenate(few).tolist()
    official = days[(days <= np.datetime64(tt.calendar_spans()["official"][1], "D")) & ~np.isnat(days)]
    official = np.resize(official, 5 * span)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        tt.is_trade_date(official)
        tt.count_trade_dates(official, official)
    provisional = official.copy()
    provisional[-1] = last
    with pytest.warns(tt.ProvisionalWarning, match=f"date {last}"):
        tt.is_trade_date(provisional)
    with pytest.warns(tt.ProvisionalWarning, match=f"end {last}"):
        tt.count_trade_dates(official, provisional)
    outside = official.copy()
    outside[7] = last + 1
    with pytest.raises(tt.OutsideCalendarError, match=f"date {last + 1}"):
        tt.is_trade_date(outside)
