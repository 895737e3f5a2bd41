"""pandas in, pandas out: Series, DataFrames, missing values, moments and zones."""
import datetime
import subprocess
import sys
import warnings

import numpy as np
import pandas as pd
import pytest

import ttservice as tt

D = datetime.date
# Friday, Saturday, Monday, National Day 2024.
DAYS = ["2024-09-27", "2024-09-28", "2024-09-30", "2024-10-01"]
INDEX = pd.Index([30, 10, 20, 40], name="row")


def test_a_series_answers_a_series_on_its_index():
    days = pd.Series(pd.to_datetime(DAYS), index=INDEX, name="day")
    trade = tt.is_trade_date(days)
    assert isinstance(trade, pd.Series) and trade.index.equals(INDEX) and trade.name == "day"
    assert trade.tolist() == [True, False, True, False] and trade.dtype == bool
    after = tt.next_trade_date(days)
    assert after.dtype == np.dtype("datetime64[ns]") and after.index.equals(INDEX)
    assert list(after.dt.date) == [D(2024, 9, 30), D(2024, 9, 30), D(2024, 10, 8), D(2024, 10, 8)]
    assert tt.count_trade_dates(days, "2024-10-31").tolist() == [20, 19, 19, 18]
    markets = pd.Series(["SH", "SZ"], index=[7, 3], name="market")
    lots = tt.board_lot(markets, pd.Series(["600000", "131810"], index=[7, 3], name="code"))
    assert lots.index.tolist() == [7, 3] and lots.name is None and lots.tolist() == [100, 1]
    assert tt.is_sh_market(markets).name == "market"


def test_a_dataframe_answers_a_dataframe_and_numpy_answers_numpy():
    frame = pd.DataFrame({"open": pd.to_datetime(DAYS[:2]), "close": pd.to_datetime(DAYS[2:])}, index=[5, 6])
    trade = tt.is_trade_date(frame)
    assert isinstance(trade, pd.DataFrame) and trade.index.tolist() == [5, 6]
    assert trade.to_dict("list") == {"open": [True, False], "close": [True, False]}
    answer = tt.is_trade_date(np.array(DAYS, dtype="datetime64[D]"))
    assert type(answer) is np.ndarray and answer.tolist() == [True, False, True, False]
    assert type(tt.is_trade_date(pd.Timestamp("2024-09-30"))) is bool


def test_series_on_different_indexes_are_refused():
    with pytest.raises(ValueError, match="different indexes"):
        tt.board_lot(pd.Series(["SH", "SZ"], index=[1, 2]), pd.Series(["600000", "131810"]))


def test_date_ranges_are_datetime_indexes_or_lists():
    index = tt.trade_dates("2024-09-27", "2024-10-08")
    assert isinstance(index, pd.DatetimeIndex) and list(index.date) == [D(2024, 9, 27), D(2024, 9, 30), D(2024, 10, 8)]
    assert tt.trade_dates("2024-09-27", "2024-10-08", as_list=True) == list(index.date)
    assert isinstance(tt.holidays(202410), pd.DatetimeIndex)


MISSING = [pd.NaT, None, pd.NA, float("nan"), np.datetime64("NaT")]


@pytest.mark.parametrize("missing", MISSING, ids=repr)
def test_a_missing_date_answers_missing_in_its_row(missing):
    days = pd.Series([pd.Timestamp("2024-09-27"), missing, "2024-09-30"], dtype=object, index=[9, 8, 7])
    assert tt.is_trade_date(days).tolist() == [True, pd.NA, True]
    assert tt.is_trade_date(days).dtype == "boolean"
    assert tt.next_trade_date(days).isna().tolist() == [False, True, False]
    counted = tt.count_trade_dates(days, "2024-10-31")
    assert counted.dtype == "Int32" and counted.isna().tolist() == [False, True, False]
    assert tt.occupation_days("SH", "204001", days).tolist() == [8, pd.NA, 1]
    assert tt.is_trade_date(missing) is None and tt.next_trade_date(missing) is None
    with pytest.raises(ValueError, match="^d: (NaT|None|<NA>|nan) is not a date$"):
        tt.is_trade_date(days, errors="raise")


def test_missing_answers_by_kind_in_numpy():
    days = np.array(["2024-09-27", "NaT", "2024-09-30"], dtype="datetime64[ns]")
    assert tt.is_trade_date(days).tolist() == [True, None, True]
    stepped = tt.advance_trade_date(days, 1)
    assert stepped.dtype == np.dtype("datetime64[D]") and np.isnat(stepped).tolist() == [False, True, False]
    assert tt.count_trade_dates(days, days).tolist() == [1, None, 1]
    with pytest.raises(ValueError, match="^start: NaT is not a date$"):
        tt.count_trade_dates(days, "2024-10-31", errors="raise")
    with pytest.raises(ValueError, match="^d: NaT is not a date$"):
        tt.next_trade_date(days, errors="raise")
    with pytest.raises(ValueError, match="errors must be"):
        tt.is_trade_date(days, errors="coerce")


@pytest.mark.parametrize("missing", [None, float("nan"), pd.NA], ids=repr)
def test_a_missing_market_or_code_answers_missing(missing):
    markets = pd.Series(["SH", missing, "SZ"], dtype=object)
    assert tt.is_typed_stock(1002, markets, "600000").tolist() == [True, pd.NA, False]
    assert tt.board_lot(markets, ["600000", "600000", "131810"]).tolist() == [100, pd.NA, 1]
    assert tt.unit_word(markets.to_numpy(), "600000").tolist() == ["股", None, "股"]
    assert tt.is_sh_market(markets).tolist() == [True, pd.NA, False]
    assert tt.board_lot(missing, "600000") is None
    with pytest.raises(TypeError, match="market must be str"):
        tt.board_lot(markets, "600000", errors="raise")
    assert tt.board_lot(pd.Series(["SH", "SZ"], dtype="string"), "600000").tolist() == [100, 100]


# Naive moments are Beijing's wall time; zoned ones are converted to it. Sunday 29, Monday 30 September 2024.
MOMENT_CASES = [
    (datetime.datetime(2024, 9, 29, 23, 59, 59), False),
    (datetime.datetime(2024, 9, 30, 0, 0), True),
    (np.datetime64("2024-09-29T23:59:59.999999999"), False),
    (pd.Timestamp("2024-09-29 20:00", tz="America/New_York"), True),  # Monday 08:00 in Beijing
    (pd.Timestamp("2024-09-29 15:59:59", tz="UTC"), False),
    (pd.Timestamp("2024-09-29 16:00", tz="UTC"), True),
    (datetime.datetime(2024, 9, 29, 16, 0, tzinfo=datetime.timezone.utc), True),
    (pd.Timestamp("2024-09-30 00:30", tz="Asia/Tokyo"), False),  # Sunday 23:30 in Beijing
]


@pytest.mark.parametrize("moment, trade", MOMENT_CASES, ids=repr)
def test_moments_are_read_on_beijings_clock(moment, trade):
    assert tt.is_trade_date(moment) is trade
    assert tt.is_trade_date([moment]).tolist() == [trade]


def test_a_zoned_series_is_read_on_beijings_clock():
    moments = pd.Series(pd.to_datetime(["2024-09-29 15:59", "2024-09-29 16:00"]).tz_localize("UTC"), index=[4, 2])
    assert tt.is_trade_date(moments).tolist() == [False, True]
    assert tt.is_trade_date(pd.DatetimeIndex(moments)).tolist() == [False, True]
    with pytest.warns(tt.NotATradeDateWarning, match="2024-09-29"):  # Sunday 23:59 in Beijing
        assert tt.occupation_days("SH", "204001", moments).tolist() == [8, 1]


@pytest.mark.parametrize("unit", ["D", "h", "m", "s", "ms", "us", "ns"])
def test_every_day_or_finer_datetime64_unit_reads_its_day(unit):
    moments = np.array(["2024-09-27T23:00", "2024-09-28T00:00", "2024-10-07T12:00", "1969-12-31T23:00"],
                       dtype="datetime64[m]").astype(f"datetime64[{unit}]")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        expected = [D(2024, 9, 27), D(2024, 9, 28), D(2024, 10, 7), D(1969, 12, 31)]
        assert moments.astype("datetime64[D]").tolist() == expected
    assert tt.is_trade_date(moments[:3]).tolist() == [True, False, False]
    assert tt.next_trade_date(moments[:3]).tolist() == [D(2024, 9, 30), D(2024, 9, 30), D(2024, 10, 8)]
    assert tt.count_trade_dates(moments[:3], np.datetime64("2024-10-31")).tolist() == [20, 19, 18]
    with pytest.warns(tt.NotATradeDateWarning, match="2024-09-28"):
        assert tt.occupation_days("SH", "204001", moments[:2]).tolist() == [8, 8]


@pytest.mark.parametrize("unit", ["Y", "M", "W"])
def test_span_units_are_refused(unit):
    with pytest.raises(ValueError, match=rf"datetime64\[{unit}\] names spans, not days"):
        tt.is_trade_date(np.array(["2024-09-26"], dtype="datetime64[D]").astype(f"datetime64[{unit}]"))
    with pytest.raises(ValueError, match=f"unit {unit} names a span"):
        tt.is_trade_date([np.datetime64("2024-09-26", unit)])


WRONG_TYPES = [
    (20240927, r"not int 20240927: write it as the text '20240927'"),
    (np.int64(20240927), r"not int64 20240927: write it as the text"),
    (b"20240927", r"not bytes b'20240927': decode it to str first"),
    (1.5, r"not float 1.5$"),
    (np.array([20240927]), r"not an array of int64: write dates as text"),
    ([20240927], r"not int 20240927: write it as the text '20240927'"),
    ([b"20240927"], r"not bytes b'20240927': decode it to str first"),
]


@pytest.mark.parametrize("value, message", WRONG_TYPES, ids=repr)
def test_a_wrong_date_type_is_named_as_passed(value, message):
    with pytest.raises(TypeError, match=r"^d must be a date \(.*\), " + message):
        tt.is_trade_date(value)


def test_text_columns_of_every_numpy_layout():
    codes = np.array(["600000", "131810"])
    assert tt.board_lot(np.array([b"SH", b"SZ"]), codes).tolist() == [100, 1]
    assert tt.board_lot(np.array(["SH", "SZ"], dtype=">U2"), codes).tolist() == [100, 1]
    assert tt.board_lot(np.array(["SZ", "SH", "SZ", "SH"])[1::2], codes[::-1][::-1]).tolist() == [100, 1]
    assert tt.unit_word("SH", np.array(["600000", "113050"] * 3)).tolist() == ["股", "张"] * 3
    with pytest.raises(ValueError, match="market: row 1 holds a code point no UTF-8 can carry"):
        tt.is_sh_market(np.array(["SH", "\ud800"]))


CLASSIFY_COLUMNS = [
    ["market", "code"],
    ["Market", "Code"],
    ["EXCHANGE", "Symbol"],
    ["exchange", "ticker"],
]


@pytest.mark.parametrize("columns", CLASSIFY_COLUMNS)
def test_classify_takes_columns_as_people_name_them(columns):
    frame = pd.DataFrame({columns[0]: ["SH", "SZ"], columns[1]: ["204001", "131810"],
                          "Date": pd.to_datetime(["2024-09-26", "2024-09-27"]), "NAME": ["Plain", None]})
    expected = tt.classify(pd.DataFrame({"market": ["SH", "SZ"], "code": ["204001", "131810"],
                                         "date": pd.to_datetime(["2024-09-26", "2024-09-27"]),
                                         "name": ["Plain", None]}))
    pd.testing.assert_frame_equal(tt.classify(frame), expected)
    assert tt.classify(frame)["occupation_days"].tolist() == [3, 8]


def test_classify_refuses_two_columns_for_one_role():
    with pytest.raises(ValueError, match="both 'code' and 'Symbol'"):
        tt.classify(pd.DataFrame({"market": ["SH"], "code": ["600000"], "Symbol": ["600000"]}))
    with pytest.raises(ValueError, match="'symbol', 'ticker'"):
        tt.classify(pd.DataFrame({"market": ["SH"], "isin": ["600000"]}))


def test_classify_answers_missing_for_a_row_without_its_market():
    answers = tt.classify(pd.DataFrame({"market": ["SH", None], "code": ["600000", "600000"]}, index=[2, 2]))
    assert answers["board_lot"].tolist() == [100, pd.NA] and answers["families"].tolist()[1] is None


def test_numpy_callers_need_no_pandas():
    script = """
import sys
sys.modules["pandas"] = None  # import pandas now fails
import numpy as np
import ttservice as tt
assert tt.is_trade_date(np.array(["2024-09-27"], dtype="datetime64[D]")).tolist() == [True]
assert tt.board_lot(["SH"], ["600000"]).tolist() == [100]
assert tt.trade_dates("2024-09-27", "2024-09-30").dtype == np.dtype("datetime64[D]")
"""
    subprocess.run([sys.executable, "-c", script], check=True)
