import datetime

import numpy as np
import pytest

import ttservice as tt

ERROR_CASES = [
    # malformed and impossible dates name the date
    (lambda: tt.occupation_days("SH", "204001", "2024-02-30"), ValueError, "2024-02-30"),
    (lambda: tt.occupation_days("SH", "204001", "20241301"), ValueError, "20241301"),
    (lambda: tt.occupation_days("SH", "204001", "2024/09/27"), ValueError, "2024/09/27"),
    (lambda: tt.occupation_days("SH", "204001", ["20240927", ""]), ValueError, "no date given"),
    (lambda: tt.occupation_days("SH", "204001", np.datetime64("NaT"), errors="raise"), ValueError, "date: NaT is not a date"),
    (lambda: tt.occupation_days("SH", "204001", np.datetime64("1300-01-01")), ValueError, "1300-01-01"),
    (lambda: tt.occupation_days("SH", "204001", datetime.date(1300, 1, 1)), ValueError, "1300-01-01"),
    (lambda: tt.occupation_days("SH", "204001", "9999-12-31"), ValueError, "9999-12-31"),
    # wrong types
    (lambda: tt.occupation_days("SH", "204001", 20240927), TypeError, "int"),
    (lambda: tt.occupation_days("SH", "204001", b"20240927"), TypeError, "bytes"),
    (lambda: tt.is_sh_market(5), TypeError, "market"),
    (lambda: tt.board_lot(["SH", 1], "600000"), TypeError, "int"),
    (lambda: tt.is_typed_stock(1.5, "SH", "600000"), TypeError, "float"),
    (lambda: tt.is_typed_stock("1002", "SH", "600000"), TypeError, "type"),
    (lambda: tt.classify([("SH", "600000")]), TypeError, "DataFrame"),
    # values no rule can take
    (lambda: tt.is_typed_stock(2**40, "SH", "600000"), ValueError, "32-bit"),
    (lambda: tt.trade_min_unit("SH", "600000", 9999), ValueError, "9999"),
    (lambda: tt.board_lot(["SH", "SZ"], ["1", "2", "3"]), ValueError, "broadcast"),
    (lambda: tt.is_sh_market("\ud800"), ValueError, "surrogates"),
]


@pytest.mark.parametrize("call, error, named", ERROR_CASES)
def test_bad_arguments_raise_what_python_users_expect(call, error, named):
    with pytest.raises(error, match=named.replace("(", r"\(").replace("$", r"\$")):
        call()


def test_classify_names_a_missing_column():
    pd = pytest.importorskip("pandas")
    with pytest.raises(ValueError, match="'code'"):
        tt.classify(pd.DataFrame({"market": ["SH"]}))


DATE_FORMS = [
    "20240927",
    "2024-09-27",
    datetime.date(2024, 9, 27),
    datetime.datetime(2024, 9, 27, 15, 30),
    np.datetime64("2024-09-27"),
    np.datetime64("2024-09-27T23:59:59"),
    np.array(["2024-09-27"], dtype="datetime64[ns]"),
    [datetime.date(2024, 9, 27)],
]


@pytest.mark.parametrize("date", DATE_FORMS, ids=repr)
def test_every_date_form_reads_the_same_day(date):
    assert np.all(tt.occupation_days("SH", "204001", date) == 8)


def test_pandas_dates_read_the_same_day():
    pd = pytest.importorskip("pandas")
    assert tt.occupation_days("SH", "204001", pd.Timestamp("2024-09-27 09:30")) == 8
    series = pd.Series(pd.to_datetime(["2024-09-26", "2024-09-27"]))
    assert tt.occupation_days("SH", "204001", series).tolist() == [3, 8]
    with pytest.raises(ValueError, match="^date: NaT is not a date$"):
        tt.occupation_days("SH", "204001", pd.Series([pd.Timestamp("2024-09-27"), pd.NaT], dtype=object),
                           errors="raise")
