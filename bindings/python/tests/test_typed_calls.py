"""Ordinary calls, annotated as a user's code is: mypy --strict checks this file against the stub."""
import datetime
from typing import Optional

import numpy as np
import numpy.typing as npt
import pandas as pd

import ttservice as tt


def test_scalars_type_as_scalars() -> None:
    day: datetime.date = tt.next_trade_date("2024-09-27")
    trade: bool = tt.is_trade_date(datetime.date(2024, 9, 30))
    counted: int = tt.count_trade_dates(2024)
    lot: int = tt.board_lot("SH", "600000")
    word: str = tt.unit_word("SH", "600000")
    typed: bool = tt.is_typed_stock(1002, "SH", "600000")
    types: list[int] = tt.stock_types("SH", "204001")
    assert (day, trade, counted, lot, word, typed) == (datetime.date(2024, 9, 30), True, 242, 100, "股", True)
    assert 1108 in types
    assert tt.next_trade_date(None) is None


def test_arrays_type_as_arrays() -> None:
    days: npt.NDArray[np.datetime64] = np.array(["2024-09-27", "2024-09-28"], dtype="datetime64[D]")
    trade = tt.is_trade_date(days)
    assert isinstance(trade, np.ndarray) and trade.tolist() == [True, False]
    series = tt.is_trade_date(pd.Series(days, index=[3, 4]))
    assert list(series.index) == [3, 4]


def test_ranges_type_as_they_return() -> None:
    first, last = tt.calendar_range()
    assert first < last
    index: pd.DatetimeIndex = tt.trade_dates("2024-09-27", "2024-10-08")
    dates: list[datetime.date] = tt.trade_dates("2024-09-27", "2024-10-08", as_list=True)
    assert len(index) == len(dates) == 3


def test_hours_type_as_they_return() -> None:
    phase: str = tt.trading_phase("SHFE", "cu2502", "2024-03-15 21:30")
    trading: Optional[bool] = tt.is_trading_time("SHFE", "cu2502", datetime.datetime(2024, 3, 15, 21, 30))
    day: Optional[datetime.date] = tt.trade_date_of("SHFE", "cu2502", np.datetime64("2024-03-15T21:30"))
    opens: Optional[datetime.datetime] = tt.next_open("SH", "600000", "2024-03-15 12:00")
    assert (phase, trading, day) == ("night session", True, datetime.date(2024, 3, 18))
    assert opens is not None and opens.hour == 13
    frame: pd.DataFrame = tt.sessions("SH", "600000", "2024-03-15", "2024-03-15")
    assert len(frame) == 7 and "unknown" in tt.PHASE_NAMES
    phases = tt.trading_phase("SH", "600000", pd.Series(pd.to_datetime(["2024-03-15 10:00"])))
    assert isinstance(phases, pd.Series)
