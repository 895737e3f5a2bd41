import warnings

import numpy as np
import pytest

import ttservice as tt

# Scalar answers on the bundled data. 204001 is the 1-day repo: done on
# Friday 2024-09-27 its money is tied up over the National Day closure.
SCALAR_CASES = [
    (tt.is_sh_market, ("SH",), True),
    (tt.is_sh_market, ("sh",), False),
    (tt.is_future_market, ("SHFE",), True),
    (tt.is_gold_deferred_contract, ("SHGE", "Au(T+D)"), True),
    (tt.is_shfe_option_code, ("cu2403C70000",), True),
    (tt.is_typed_stock, (1002, "SH", "600000"), True),
    # The ST rule reads the name: the details' when left out, else the one given.
    (tt.is_typed_stock, (1011, "SZ", "000X01"), True),
    (tt.is_typed_stock, (1011, "SZ", "000X01", "Plain name"), False),
    (tt.is_typed_stock, (1011, "SZ", "000X01", ""), False),
    (tt.stock_types, ("SH", "204001"), [1, 1001, 1041, 1042, 1056, 1108, 1148]),
    (tt.stock_type_label, (1002,), "A share"),
    (tt.stock_type_label, (-7,), ""),
    (tt.stock_type_rule, (-7,), ""),
    (tt.trade_min_unit, ("SH", "600000", tt.OPT_BUY), 100),
    (tt.trade_min_unit, ("SH", "204001", tt.OPT_BUY), 1000),
    (tt.ui_min_unit, ("SH", "600000"), 100),
    (tt.board_lot, ("HGT", "00700"), 100),
    (tt.unit_word, ("SH", "600000"), "股"),
    (tt.unit_word, ("SH", "113050"), "张"),
    (tt.unit_word, ("SHFE", "cu2403"), "手"),
    (tt.operation_name, (tt.OPT_BUY,), "买入"),
    (tt.operation_name, (9999,), ""),
    (tt.occupation_days, ("SH", "204001", "20240927"), 8),
    (tt.occupation_days, ("SH", "204001", "2024-09-26"), 3),
    (tt.occupation_days, ("SH", "600000", "20240927"), 0),
]


@pytest.mark.parametrize("function, args, expected", SCALAR_CASES)
def test_scalar_answers(function, args, expected):
    answer = function(*args)
    assert answer == expected
    assert type(answer) is type(expected)


MARKETS = ["SH", "SH", "SZ", "SZ", "HGT", "SHGE", "SHFE", "DCE", "XX"]
CODES = ["600000", "204001", "000X01", "131810", "00700", "Au(T+D)", "cu2403C70000", "SP m2405&m2409", "1"]
# Each function over the universe: the array answer equals the scalar answers.
VECTOR_CASES = [
    (tt.is_stock_market, (MARKETS,), np.bool_),
    (tt.is_dce_sp_combination, (MARKETS, CODES), np.bool_),
    (tt.is_future_option_code, (CODES,), np.bool_),
    (lambda m, c: tt.is_typed_stock(1011, m, c), (MARKETS, CODES), np.bool_),
    (tt.stock_types, (MARKETS, CODES), np.object_),
    (lambda m, c: tt.trade_min_unit(m, c, tt.OPT_SELL), (MARKETS, CODES), np.int32),
    (lambda m, c: tt.ui_min_unit(m, c, False), (MARKETS, CODES), np.int32),
    (tt.board_lot, (MARKETS, CODES), np.int32),
    (tt.unit_word, (MARKETS, CODES), np.object_),
    (lambda m, c: tt.occupation_days(m, c, "2024-09-27"), (MARKETS, CODES), np.int32),
    (tt.families, (MARKETS, CODES), np.object_),
]


@pytest.mark.parametrize("function, columns, dtype", VECTOR_CASES)
def test_arrays_answer_as_scalar_calls(function, columns, dtype):
    answers = function(*columns)
    assert isinstance(answers, np.ndarray) and answers.dtype == dtype and answers.shape == (len(MARKETS),)
    assert answers.tolist() == [function(*row) for row in zip(*columns)]


def test_arguments_broadcast_as_numpy_does():
    types = np.array([[1002], [1041]])  # (2, 1) against (3,): (2, 3)
    answers = tt.is_typed_stock(types, "SH", ["600000", "204001", "600519"])
    assert answers.tolist() == [[True, False, True], [False, True, False]]
    dates = np.array(["2024-09-26", "2024-09-27"], dtype="datetime64[D]")
    assert tt.occupation_days("SH", "204001", dates).tolist() == [3, 8]
    assert tt.occupation_days(["SH", "SZ"], ["204001", "131810"], "2024-09-27").tolist() == [8, 8]


def test_a_repo_counted_from_a_day_that_is_no_trade_date_warns_as_the_tool_does():
    with pytest.warns(tt.NotATradeDateWarning) as record:
        saturday = tt.occupation_days("SH", "204001", "2024-09-28")
    assert saturday == 8  # the calculator's count, as the tool's overdue gives it
    assert [str(w.message) for w in record] == ["date 2024-09-28 is not a trade date of the loaded calendar"]
    assert record[0].filename == __file__
    # Many dates: one warning naming the earliest, counting each other date once.
    days = ["2024-09-27", "2024-10-01", "2024-09-28", "2024-10-01", "2024-09-29"]
    with pytest.warns(tt.NotATradeDateWarning,
                      match=r"^date 2024-09-28 and 2 other dates are not trade dates of the loaded calendar$"):
        tt.occupation_days("SH", "204001", np.array(days, dtype="datetime64[D]"))
    with pytest.warns(tt.NotATradeDateWarning, match=r"^date 2024-10-01 is not a trade date"):
        tt.occupation_days(["SH", "SH"], ["600000", "204001"], ["2024-09-28", "2024-10-01"])
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert tt.occupation_days("SH", "600000", "2024-09-28") == 0  # no repo: nothing counted
        tt.occupation_days("SH", "204001", ["2024-09-26", "2024-09-27"])
        warnings.simplefilter("error", tt.NotATradeDateWarning)
        with pytest.raises(tt.NotATradeDateWarning):
            tt.occupation_days("SH", "204001", "2024-09-28")


def test_empty_arrays_answer_empty_arrays():
    assert tt.board_lot([], []).shape == (0,)
    assert tt.stock_types(np.array([], dtype=str), "600000").shape == (0,)


def test_series_and_object_arrays_are_columns_too():
    pd = pytest.importorskip("pandas")
    markets = pd.Series(["SH", "SZ"], index=[10, 20])
    assert tt.board_lot(markets, pd.Series(["600000", "131810"], dtype=object, index=[10, 20])).tolist() == [100, 1]
    names = pd.Series(["Plain", None])  # None: the details' name, an ST name
    assert tt.is_typed_stock(1011, "SZ", "000X01", names).tolist() == [False, True]


def test_operation_constants_have_the_enumerators_values():
    assert (tt.OPT_BUY, tt.OPT_SELL) == (18, 19)
    assert tt.operation_name([tt.OPT_BUY, tt.OPT_SELL]).tolist() == ["买入", "卖出"]
