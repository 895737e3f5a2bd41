#!/usr/bin/python3
"""A research session with the ttservice Python module, on the bundled data.

    PYTHONPATH=<prefix>/lib/python3/dist-packages /usr/bin/python3 examples/research.py
"""

import warnings

import pandas as pd

import ttservice as tt

# A small universe, classified at once: families, stock types, units.
universe = pd.DataFrame({
    "market": ["SH", "SH", "SZ", "SZ", "SH", "SZ", "SHFE", "SHGE"],
    "code": ["600000", "688981", "000X01", "127045", "204001", "131810", "cu2403C70000", "Au(T+D)"],
    "date": pd.Timestamp("2024-09-27"),
})
classified = tt.classify(universe)
pd.set_option("display.width", 200)
pd.set_option("display.max_colwidth", 40)
print(pd.concat([universe[["market", "code"]], classified.drop(columns=["stock_type_labels", "families"])], axis=1)
      .to_string(index=False))
print("A shares:", universe["code"][tt.is_typed_stock(1002, universe["market"], universe["code"])].tolist())

# Repo days over a month: what a 1-day and a 7-day repo ties up, each trade date of September 2024.
days = tt.trade_dates("2024-09-01", "2024-09-30")
repos = pd.DataFrame({
    "GC001": tt.occupation_days("SH", "204001", days),
    "GC007": tt.occupation_days("SH", "204007", days),
}, index=pd.Index(days, name="trade date"))
print()
print(repos.T.to_string())

# The trade dates of a quarter, and what the weekdays lost.
first, last = "2024-10-01", "2024-12-31"
print()
print(f"Q4 2024: {tt.count_trade_dates(first, last)} trade dates, "
      f"first {tt.advance_trade_date(first, 0)}, last {tt.previous_trade_date('2025-01-01')}; "
      f"closed weekdays: {[str(d) for d in tt.holidays(first, last, as_list=True)]}")

# 2027's days are provisional (no exchange notice yet): answers warn.
with warnings.catch_warnings(record=True) as caught:
    warnings.simplefilter("always")
    print(f"Next trade date after 2026-12-31: {tt.next_trade_date('2026-12-31')} ({caught[0].category.__name__})")
try:
    tt.is_trade_date("2031-01-02")
except tt.OutsideCalendarError as error:
    print(f"OutsideCalendarError: {error}")
