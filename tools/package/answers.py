"""Answers of the ttservice Python package that the wheel check compares:
the same lines from the wheel in a virtual environment and from the Debian
package's files."""

import datetime

import numpy as np
import pandas as pd

import ttservice as t

print("version", t.__version__)
print("trade_min_unit SH 688981 OPT_BUY", t.trade_min_unit("SH", "688981", t.OPT_BUY))
print("is_typed_stock 1002 SH 600000", t.is_typed_stock(1002, "SH", "600000"))
print("stock_types SH 600000", t.stock_types("SH", "600000"))
print("board_lot array", t.board_lot(np.array(["SH", "SZ", "SH"]), np.array(["600000", "127045", "688981"])).tolist())
print("families SH 113050", t.families("SH", "113050"))
print("occupation_days SH 204001 20240927", t.occupation_days("SH", "204001", "20240927"))
print("count_trade_dates 2024", t.count_trade_dates(datetime.date(2024, 1, 1), datetime.date(2024, 12, 31)))
print("next_trade_date 20240927", t.next_trade_date("20240927"))
print("calendar_spans", t.calendar_spans())
frame = t.classify(pd.DataFrame({"market": ["SH", "SZ"], "code": ["600000", "131810"]}))
print(frame[["families", "trade_min_unit", "board_lot", "unit_word"]].to_string())
