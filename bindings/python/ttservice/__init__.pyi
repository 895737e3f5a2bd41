# Signatures of the package ttservice, for editors and type checkers.
import datetime
import os
from typing import Any, Mapping, Sequence, Union

import numpy as np
import numpy.typing as npt
import pandas as pd

__version__: str

class OutsideCalendarError(ValueError): ...
class ProvisionalWarning(UserWarning): ...

# A value, or many: a sequence, numpy array or pandas Series of them.
_Many = Union[Sequence[Any], npt.NDArray[Any], "pd.Series[Any]"]
Text = Union[str, _Many]
Int = Union[int, _Many]
DateLike = Union[datetime.date, np.datetime64, str]
Date = Union[DateLike, _Many]
# A scalar for scalar arguments, else an array of their broadcast shape.
Bools = Union[bool, npt.NDArray[np.bool_]]
Ints = Union[int, npt.NDArray[np.int32]]
Texts = Union[str, npt.NDArray[np.object_]]

def load_data(folder: Union[str, os.PathLike[str]]) -> None: ...
def is_typed_stock(type: Int, market: Text, code: Text, name: Union[Text, None] = None) -> Bools: ...
def stock_types(market: Text, code: Text, name: Union[Text, None] = None) -> Union[list[int], npt.NDArray[np.object_]]: ...
def defined_stock_types() -> list[int]: ...
def stock_type_label(type: Int) -> Texts: ...
def stock_type_rule(type: Int) -> Texts: ...
def trade_min_unit(market: Text, code: Text, op: Int) -> Ints: ...
def ui_min_unit(market: Text, code: Text, lot: Union[bool, _Many] = True) -> Ints: ...
def board_lot(market: Text, code: Text) -> Ints: ...
def unit_word(market: Text, code: Text) -> Texts: ...
def operation_name(op: Int) -> Texts: ...
def occupation_days(market: Text, code: Text, date: Date) -> Ints: ...
def families(market: Text, code: Text) -> Union[list[str], npt.NDArray[np.object_]]: ...
def classify(frame: pd.DataFrame) -> pd.DataFrame: ...

# Market families and the contract and code tests.
def is_sh_market(market: Text) -> Bools: ...
def is_sz_market(market: Text) -> Bools: ...
def is_stock_market(market: Text) -> Bools: ...
def is_shfe_market(market: Text) -> Bools: ...
def is_dce_market(market: Text) -> Bools: ...
def is_czce_market(market: Text) -> Bools: ...
def is_cffex_market(market: Text) -> Bools: ...
def is_ine_market(market: Text) -> Bools: ...
def is_commodity_future_market(market: Text) -> Bools: ...
def is_future_market(market: Text) -> Bools: ...
def is_commodity_future_exchange(market: Text) -> Bools: ...
def is_future_exchange(market: Text) -> Bools: ...
def is_stock_option_market(market: Text) -> Bools: ...
def is_neeq_market(market: Text) -> Bools: ...
def is_hgt_market(market: Text) -> Bools: ...
def is_sgt_market(market: Text) -> Bools: ...
def is_gold_market(market: Text) -> Bools: ...
def is_bank_market(market: Text) -> Bools: ...
def is_otc_market(market: Text) -> Bools: ...
def is_of_market(market: Text) -> Bools: ...
def is_us_stock_market(market: Text) -> Bools: ...
def is_sgx_globex_market(market: Text) -> Bools: ...
def is_overseas_market(market: Text) -> Bools: ...
def is_foreign_future_market(market: Text) -> Bools: ...
def is_gold_deferred_contract(market: Text, code: Text) -> Bools: ...
def is_gold_spot_contract(market: Text, code: Text) -> Bools: ...
def is_dce_sp_combination(market: Text, code: Text) -> Bools: ...
def is_dce_spc_combination(market: Text, code: Text) -> Bools: ...
def is_czce_spd_combination(market: Text, code: Text) -> Bools: ...
def is_czce_option_code(code: Text) -> Bools: ...
def is_dce_option_code(code: Text) -> Bools: ...
def is_shfe_option_code(code: Text) -> Bools: ...
def is_cffex_option_code(code: Text) -> Bools: ...
def is_ine_option_code(code: Text) -> Bools: ...
def is_future_option_code(code: Text) -> Bools: ...

# The operations (EOperationType), under their C++ names.
OPT_OPEN_LONG: int
OPT_CLOSE_LONG_HISTORY: int
OPT_CLOSE_LONG_TODAY: int
OPT_OPEN_SHORT: int
OPT_CLOSE_SHORT_HISTORY: int
OPT_CLOSE_SHORT_TODAY: int
OPT_CLOSE_LONG_TODAY_FIRST: int
OPT_CLOSE_LONG_HISTORY_FIRST: int
OPT_CLOSE_SHORT_TODAY_FIRST: int
OPT_CLOSE_SHORT_HISTORY_FIRST: int
OPT_OPEN_SHORT_CLOSE_TODAY_LONG_FIRST: int
OPT_OPEN_SHORT_CLOSE_HISTORY_LONG_FIRST: int
OPT_OPEN_LONG_CLOSE_TODAY_SHORT_FIRST: int
OPT_OPEN_LONG_CLOSE_HISTORY_SHORT_FIRST: int
OPT_CLOSE_LONG: int
OPT_CLOSE_SHORT: int
OPT_OPEN_POSITION: int
OPT_CLOSE_POSITION: int
OPT_BUY: int
OPT_SELL: int
OPT_MARGIN_BUY: int
OPT_SHORT_SELL: int
OPT_BUY_TO_RETURN_SECURITIES: int
OPT_RETURN_SECURITIES_DIRECTLY: int
OPT_SELL_TO_REPAY: int
OPT_REPAY_DIRECTLY: int
OPT_FUND_SUBSCRIPTION: int
OPT_FUND_REDEMPTION: int
OPT_FUND_MERGE: int
OPT_FUND_SPLIT: int
OPT_PLEDGE_IN: int
OPT_PLEDGE_OUT: int
OPT_OPTION_BUY_OPEN: int
OPT_OPTION_SELL_CLOSE: int
OPT_OPTION_SELL_OPEN: int
OPT_OPTION_BUY_CLOSE: int
OPT_OPTION_COVERED_OPEN: int
OPT_OPTION_COVERED_CLOSE: int
OPT_OPTION_CALL_EXERCISE: int
OPT_OPTION_PUT_EXERCISE: int
OPT_SECURITIES_LOCK: int
OPT_SECURITIES_UNLOCK: int
OPT_FIXED_PRICE_BUY: int
OPT_FIXED_PRICE_SELL: int
OPT_CONFIRM_BUY: int
OPT_CONFIRM_SELL: int
OPT_MUTUAL_CONFIRM_BUY: int
OPT_MUTUAL_CONFIRM_SELL: int
OPT_MARKET_MAKER_LIMIT_BUY: int
OPT_MARKET_MAKER_LIMIT_SELL: int
OPT_FUTURE_OPTION_EXERCISE: int
OPT_CONVERT_TO_SHARES: int
OPT_SELL_BACK: int
OPT_RIGHTS_ISSUE: int
OPT_COLLATERAL_TRANSFER_IN: int
OPT_COLLATERAL_TRANSFER_OUT: int
OPT_INTENTION_BUY: int
OPT_INTENTION_SELL: int
OPT_FIXED_PRICE_DECLARE_BUY: int
OPT_FIXED_PRICE_DECLARE_SELL: int
OPT_TRADE_DECLARE_BUY: int
OPT_TRADE_DECLARE_SELL: int
OPT_AFTER_HOURS_FIXED_PRICE_BUY: int
OPT_AFTER_HOURS_FIXED_PRICE_SELL: int
OPT_GOLD_DELIVERY_RECEIVE: int
OPT_GOLD_DELIVERY_DELIVER: int
OPT_GOLD_NEUTRAL_RECEIVE: int
OPT_GOLD_NEUTRAL_DELIVER: int
OPT_TRANSFER_FUNDS_IN: int
OPT_TRANSFER_FUNDS_OUT: int
OPT_ETF_SUBSCRIPTION: int
OPT_ETF_REDEMPTION: int
OPT_FOREIGN_BUY: int
OPT_FOREIGN_SELL: int
OPT_FOREIGN_CLOSABLE_BUY_POSITION: int
OPT_FOREIGN_CLOSABLE_SELL_POSITION: int
OPT_ACCOUNT_SHORT_SELL: int
OPT_ACCOUNT_BUY_TO_RETURN_SECURITIES: int
OPT_ACCOUNT_RETURN_SECURITIES_DIRECTLY: int
OPT_DELISTED_BOARD_LIMIT_BUY: int
OPT_DELISTED_BOARD_LIMIT_SELL: int
OPT_CASH_BOND_BUY: int
OPT_CASH_BOND_SELL: int
OPT_FINANCING_REPO: int
OPT_SECURITIES_LENDING_REPO: int
OPT_SECURITIES_LENDING_INTEREST_AND_FEES: int
OPT_ACCOUNT_MARGIN_BUY: int
OPT_ACCOUNT_SELL_TO_REPAY: int
OPT_ACCOUNT_REPAY_DIRECTLY: int
OPT_MONEY_FUND_SUBSCRIPTION: int
OPT_MONEY_FUND_REDEMPTION: int
OPT_CALL_AUCTION_BUY: int
OPT_CALL_AUCTION_SELL: int
OPT_AFTER_HOURS_NEGOTIATED_BUY: int
OPT_AFTER_HOURS_NEGOTIATED_SELL: int
OPT_EXTENDED_TRADE_DECLARE_BUY: int
OPT_EXTENDED_TRADE_DECLARE_SELL: int
OPT_FUTURE_OPTION_ABANDON_EXERCISE: int
OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_BUY: int
OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL: int
