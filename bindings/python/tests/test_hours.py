"""Trading hours over columns of moments, and the sessions of a range of trade dates."""
import csv
import datetime
import pathlib
import warnings

import numpy as np
import pandas as pd
import pytest

import ttservice as tt
from ttservice import _ttservice

D = datetime.date
CASES_FILE = pathlib.Path(__file__).resolve().parents[3] / "tests" / "data" / "venue_cases.csv"
BEIJING = datetime.timezone(datetime.timedelta(hours=8))


def _cases():
    with open(CASES_FILE, encoding="utf-8") as lines:
        return list(csv.DictReader(line for line in lines if not line.startswith("#")))


CASES = _cases()
STANDING_WARNINGS = {"provisional": tt.ProvisionalWarning, "assumed": tt.AssumedHoursWarning}


def _beijing(text):
    return pd.Timestamp(text, tz="Asia/Shanghai") if text else pd.NaT


def _quiet(call, *args):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return call(*args)


@pytest.mark.parametrize("case", CASES, ids=lambda case: f"{case['market']} {case['code']} {case['time']}")
def test_one_moment_answers_as_the_shared_cases(case):
    market, code, time = case["market"], case["code"], case["time"]
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        phase = tt.trading_phase(market, code, time)
    assert phase == case["phase"]
    assert [w.category for w in caught] == [w for w in [STANDING_WARNINGS.get(case["standing"])] if w]
    expected_date = D.fromisoformat(case["trade_date"]) if case["trade_date"] else None
    assert _quiet(tt.trade_date_of, market, code, time) == expected_date
    trading = _quiet(tt.is_trading_time, market, code, time)
    assert trading is (None if phase == "unknown" else phase not in ("closed", "break"))
    if phase == "closed" and case["end"]:
        # A closed span ends where trading opens again.
        assert _quiet(tt.next_open, market, code, time) == _beijing(case["end"]).to_pydatetime()
    if phase not in ("closed", "unknown"):
        # The phase is one of its trade date's sessions, with the same bounds.
        frame = _quiet(tt.sessions, market, code, case["trade_date"], case["trade_date"])
        spans = set(zip(frame["phase"], frame["start"], frame["end"]))
        assert (phase, _beijing(case["start"]), _beijing(case["end"])) in spans


def test_columns_of_many_instruments_answer_as_one_moment_each():
    frame = pd.DataFrame(CASES)
    moments = pd.to_datetime(frame["time"])  # naive: Beijing's wall time
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        assert tt.trading_phase(frame["market"], frame["code"], moments).tolist() == frame["phase"].tolist()
        dates = tt.trade_date_of(frame["market"].to_numpy(), frame["code"].to_numpy(), moments.to_numpy())
    expected = [np.datetime64(d or "NaT", "D") for d in frame["trade_date"]]
    np.testing.assert_array_equal(dates, np.array(expected, dtype="datetime64[D]"))
    # One instrument's cases, boundary seconds included, in a column long enough to be tabled.
    for (market, code), cases in frame.groupby(["market", "code"]):
        column = np.tile(pd.to_datetime(cases["time"]).to_numpy(), 16)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            assert tt.trading_phase(market, code, column).tolist() == cases["phase"].tolist() * 16


# Instruments whose rows interleave, so that each row changes the instrument or
# keeps it, over moments every 17 minutes across a holiday, a weekend and the
# night sessions: a column must answer as each of its rows asked alone.
GRID_INSTRUMENTS = [("SHFE", "cu2502"), ("SHFE", "au2502"), ("SH", "600000"), ("SH", "510300"), ("HKFE", "HSI")]
GRID_FUNCTIONS = [tt.trading_phase, tt.is_trading_time, tt.trade_date_of, tt.next_open, tt.next_close]


def _alone(function, market, code, moments):
    """Each row asked alone, in the form a column answers (Beijing's wall time for moments)."""
    answers = [function(market[i], code[i], moment) for i, moment in enumerate(moments.tolist())]
    return [a.astimezone(BEIJING).replace(tzinfo=None) if isinstance(a, datetime.datetime) else a for a in answers]


@pytest.mark.parametrize("function", GRID_FUNCTIONS, ids=lambda f: f.__name__)
def test_a_column_answers_as_its_rows_alone(function):
    moments = np.arange(np.datetime64("2024-02-07T13:00"), np.datetime64("2024-02-20T02:00"),
                        np.timedelta64(23, "m")).astype("datetime64[s]")
    runs = [GRID_INSTRUMENTS[i // 3 % len(GRID_INSTRUMENTS)] for i in range(len(moments))]  # runs of 3 rows
    markets, codes = [m for m, _ in runs], [c for _, c in runs]
    assert function(markets, codes, moments).tolist() == _alone(function, markets, codes, moments)
    shuffle = np.random.default_rng(5).permutation(12 * len(moments))  # long enough to be asked out of order
    for market, code in GRID_INSTRUMENTS:  # one instrument a column, as a time series is asked
        alone = _alone(function, [market] * len(moments), [code] * len(moments), moments)
        assert function(market, code, moments).tolist() == alone
        shuffled = function(market, code, np.tile(moments, 12)[shuffle]).tolist()
        assert shuffled == [alone[i % len(moments)] for i in shuffle]


# One instant, Friday 2024-03-15 21:30 in Beijing (13:30 UTC), in every form a moment is held in.
SAME_MOMENT = [
    "2024-03-15 21:30",
    "2024-03-15T13:30:00Z",
    "2024-03-15T09:30:00-04:00",
    np.datetime64("2024-03-15T21:30:00.000000000"),
    np.datetime64("2024-03-15T21:30", "m"),
    datetime.datetime(2024, 3, 15, 21, 30),
    datetime.datetime(2024, 3, 15, 13, 30, tzinfo=datetime.timezone.utc),
    pd.Timestamp("2024-03-15 21:30"),
    pd.Timestamp("2024-03-15 09:30", tz="America/New_York"),
    pd.Timestamp("2024-03-15 22:30", tz="Asia/Tokyo"),
]


@pytest.mark.parametrize("moment", SAME_MOMENT, ids=repr)
def test_every_form_of_one_moment_is_read_on_beijings_clock(moment):
    assert tt.trading_phase("SHFE", "cu2502", moment) == "night session"
    assert tt.trade_date_of("SHFE", "cu2502", moment) == D(2024, 3, 18)
    assert tt.trading_phase("SHFE", "cu2502", [moment, moment]).tolist() == ["night session"] * 2


def test_zoned_columns_are_converted_and_answers_keep_their_zone():
    utc = pd.to_datetime(["2024-03-15 06:59:59", "2024-03-15 07:00:00"]).tz_localize("UTC")  # 14:59:59, 15:00
    for moments in (pd.Series(utc, index=["a", "b"]), pd.Series(utc.tz_convert("Europe/London"), index=["a", "b"])):
        phases = tt.trading_phase("SHFE", "cu2502", moments)
        assert phases.tolist() == ["continuous auction", "closed"] and list(phases.index) == ["a", "b"]
        opens = tt.next_open("SHFE", "cu2502", moments)
        assert str(opens.dtype) == "datetime64[ns, Asia/Shanghai]"
        assert opens.tolist() == [pd.Timestamp("2024-03-15 20:55", tz="Asia/Shanghai")] * 2
    index = pd.DatetimeIndex(utc)
    assert tt.is_trading_time("SHFE", "cu2502", index).tolist() == [True, False]
    # numpy in, numpy out: Beijing's wall time, as naive input is read.
    closes = tt.next_close("SHFE", "cu2502", index.tz_localize(None).to_numpy() + np.timedelta64(8, "h"))
    assert closes.dtype == np.dtype("datetime64[s]")
    assert closes.tolist() == [datetime.datetime(2024, 3, 15, 15, 0)] * 2  # a close is its own next close
    scalar = tt.next_close("SH", "600000", "2024-03-15 14:00")
    assert scalar == datetime.datetime(2024, 3, 15, 15, 0, tzinfo=BEIJING) and scalar.utcoffset().seconds == 8 * 3600


@pytest.mark.parametrize("moment, error, message", [
    (np.datetime64("2024-03-15"), ValueError, r"datetime64\[D\] names days"),
    (D(2024, 3, 15), TypeError, "a date names a day"),
    (1710509400, TypeError, "must be a moment"),
    ("2024-03-15 25:00", ValueError, "neither YYYY-MM-DD"),
    ([b"2024-03-15 21:30"], TypeError, "not bytes"),
])
def test_what_is_no_moment_is_refused(moment, error, message):
    with pytest.raises(error, match=message):
        tt.trading_phase("SHFE", "cu2502", moment)


# Moments far beyond any data, whose seconds do not fit in int64: they stay beyond it, unknown,
# rather than wrap (these hours would wrap to 2024-03-15 14:30:08, in a session).
FAR_MOMENTS = [
    np.datetime64(573898704515883415, "h"),
    np.datetime64(-573898704515883415, "h"),
    np.datetime64(-2**63 + 1, "s"),
    np.datetime64(2**63 - 1, "m"),
]


@pytest.mark.parametrize("moment", FAR_MOMENTS, ids=repr)
def test_a_moment_beyond_int64_seconds_answers_unknown(moment):
    for column in (np.array([moment]), [moment]):
        assert tt.trading_phase("SHFE", "cu2502", column).tolist() == ["unknown"]
        assert tt.trade_date_of("SHFE", "cu2502", column).tolist() == [None]


def test_arguments_broadcast_as_numpy_does():
    markets = np.array([["SH"], ["SHFE"]])
    moments = pd.to_datetime(["2024-03-12 09:20", "2024-03-12 11:45", "2024-03-12 21:30"]).to_numpy()
    phases = tt.trading_phase(markets, np.array([["600000"], ["cu2502"]]), moments)
    assert phases.shape == (2, 3)
    assert phases.tolist() == [["opening call auction (no cancellations)", "break", "closed"],
                               ["continuous auction", "break", "night session"]]
    frame = pd.DataFrame({"x": moments[:2], "y": moments[1:]}, index=[7, 8])
    trading = tt.is_trading_time("SH", "600000", frame)
    assert list(trading.columns) == ["x", "y"] and trading.to_numpy().tolist() == [[True, False], [False, False]]
    with pytest.raises(ValueError):
        tt.trading_phase(["SH", "SH"], "600000", moments)


def test_missing_values_answer_missing():
    moments = pd.Series(pd.to_datetime(["2024-03-12 10:00", None, "2024-03-12 10:00", "2024-03-12 10:00"]))
    markets = pd.Series(["SH", "SH", None, "SHFE"])
    codes = pd.Series(["600000", "600000", "600000", "xx2502"])
    assert tt.trading_phase(markets, codes, moments).tolist() == ["continuous auction", None, None, "unknown"]
    trading = tt.is_trading_time(markets, codes, moments)
    assert str(trading.dtype) == "boolean" and trading.isna().tolist() == [False, True, True, True]
    assert tt.trade_date_of(markets, codes, moments).isna().tolist() == [False, True, True, True]
    assert tt.next_open(markets, codes, moments).isna().tolist() == [False, True, True, True]
    assert tt.trading_phase("SH", "600000", [None, np.datetime64("NaT")]).tolist() == [None, None]
    assert tt.is_trading_time("SH", "600000", None) in (True, False)  # None alone is now
    with pytest.raises(ValueError, match="missing value"):
        tt.trading_phase("SH", "600000", moments, errors="raise")
    with pytest.raises(TypeError):
        tt.trading_phase(markets, codes, "2024-03-12 10:00", errors="raise")


def test_no_moment_asks_the_library_clock():
    before = _ttservice.current_moment()
    answer = tt.trade_date_of("SHFE", "cu2502")
    after = _ttservice.current_moment()
    assert answer in {tt.trade_date_of("SHFE", "cu2502", np.int64(m).astype("datetime64[s]") + np.timedelta64(8, "h"))
                      for m in (before, after)}


@pytest.mark.parametrize("moment, error", [
    ("2027-03-10 10:00", tt.ProvisionalWarning),
    ("2019-03-12 10:00", tt.AssumedHoursWarning),
])
def test_a_column_warns_once_naming_its_first_row(moment, error):
    for moments in (["2024-03-12 10:00", moment, moment], [moment] * 40):  # asked row by row, and tabled
        with pytest.warns(error, match=f"CFFEX T1906 at {moment}") as caught:
            tt.trading_phase("CFFEX", "T1906", moments)
        assert len([w for w in caught if w.category is error]) == 1


def test_a_moment_outside_the_calendar_raises():
    with pytest.raises(tt.OutsideCalendarError, match="SH 600000 at 2031-03-12 10:00:00"):
        tt.trading_phase("SH", "600000", ["2024-03-12 10:00", "2031-03-12 10:00"])


def _spans(frame, day):
    rows = frame[frame["trade_date"] == pd.Timestamp(day)]
    return [(p, s.strftime("%m-%d %H:%M"), e.strftime("%m-%d %H:%M")) for p, s, e in
            zip(rows["phase"], rows["start"], rows["end"])]


def test_sessions_is_a_frame_of_phases_by_trade_date():
    frame = tt.sessions("SHFE", "cu2502", "2024-02-08", "2024-02-19")
    assert list(frame.columns) == ["trade_date", "phase", "start", "end", "accepts_orders", "matches_orders"]
    assert [str(t) for t in frame.dtypes] == ["datetime64[ns]", "object", "datetime64[ns, Asia/Shanghai]",
                                              "datetime64[ns, Asia/Shanghai]", "boolean", "boolean"]
    assert sorted(set(frame["trade_date"].dt.date)) == [D(2024, 2, 8), D(2024, 2, 19)]
    # No night session on the holiday eve: the 19th opens with the morning call auction.
    assert _spans(frame, "2024-02-19") == [
        ("opening call auction", "02-19 08:55", "02-19 08:59"),
        ("opening call auction matching", "02-19 08:59", "02-19 09:00"),
        ("continuous auction", "02-19 09:00", "02-19 10:15"), ("break", "02-19 10:15", "02-19 10:30"),
        ("continuous auction", "02-19 10:30", "02-19 11:30"), ("break", "02-19 11:30", "02-19 13:30"),
        ("continuous auction", "02-19 13:30", "02-19 15:00")]
    assert frame["start"].is_monotonic_increasing and (frame["start"] < frame["end"]).all()


def test_a_friday_night_is_on_mondays_rows():
    frame = tt.sessions("SHFE", "cu2502", "2024-03-15", "2024-03-18")
    assert _spans(frame, "2024-03-18")[:2] == [("opening call auction", "03-15 20:55", "03-15 21:00"),
                                               ("night session", "03-15 21:00", "03-16 01:00")]
    assert frame[frame["phase"] == "night session"]["accepts_orders"].all()


def test_sessions_of_a_stock_and_of_hours_no_source_gives():
    day = tt.sessions("SH", "600000", "2024-03-12", "2024-03-12")
    assert day["phase"].tolist() == ["opening call auction", "opening call auction (no cancellations)", "pre-open",
                                     "continuous auction", "break", "continuous auction", "closing call auction"]
    assert day["matches_orders"].tolist() == [False, False, False, True, False, True, False]
    assert len(tt.sessions("SH", "600000", 202403)) == 7 * tt.count_trade_dates(202403)
    unknown = tt.sessions("SHFE", "xx2502", "2024-02-08", "2024-02-19")
    assert unknown["phase"].tolist() == ["unknown", "unknown"]
    assert unknown["start"].isna().all() and unknown["accepts_orders"].isna().all()
    etf = tt.sessions("SH", "510300", "2024-03-12", "2024-03-12")
    assert etf["accepts_orders"].isna().tolist() == [p == "unknown" for p in etf["phase"]]
    with pytest.raises(ValueError, match="'HKFE' belongs to no venue"):
        tt.sessions("HKFE", "HSI2403", "2024-03-12", "2024-03-12")
    with pytest.raises(TypeError):
        tt.sessions(["SH"], "600000", "2024-03-12", "2024-03-12")
