"""Everything the rules say of a frame of instruments, as the tool's classify says it."""

import pandas as pd

from . import _rules
from . import _families
from . import _ttservice as _core

COLUMNS = ["families", "stock_types", "stock_type_labels", "trade_min_unit", "ui_min_unit", "board_lot",
           "unit_word", "occupation_days"]
# The operation classify asks the trade unit for, as the tool does.
_DEFAULT_OPERATION = _rules.OPERATIONS["OPT_BUY"]


def _label_table():
    types = _rules.defined_stock_types()
    labels = _rules.stock_type_label(types)
    return {type: label for type, label in zip(types, labels) if label}


def _today():
    """Today's date by the library's clock, as the tool takes it."""
    return str(_core.today())


def classify(frame):
    """Classify every instrument of a DataFrame.

    `frame` has the columns `market` and `code` (str) and optionally `name`
    (a name left out, None or NaN, is the instrument details') and `date`
    (the trade date of the occupation days; without the column, today). The
    answer is a DataFrame on the same index with the columns families (the
    rule names that hold), stock_types (list of int), stock_type_labels
    ({type: label} for the types that have one), trade_min_unit (for
    OPT_BUY), ui_min_unit, board_lot, unit_word and occupation_days (0 unless
    a repo).
    """
    if not isinstance(frame, pd.DataFrame):
        raise TypeError(f"classify takes a pandas.DataFrame, not {type(frame).__name__}")
    for column in ("market", "code"):
        if column not in frame.columns:
            raise ValueError(f"classify needs the column {column!r}; the frame has {list(frame.columns)}")
    market, code = frame["market"].to_numpy(), frame["code"].to_numpy()
    name = frame["name"].to_numpy() if "name" in frame.columns else None
    date = frame["date"].to_numpy() if "date" in frame.columns else _today()
    types = _rules.stock_types(market, code, name)
    label_of = _label_table()
    result = {
        "families": _families.families(market, code),
        "stock_types": types,
        "stock_type_labels": [{t: label_of[t] for t in row if t in label_of} for row in types],
        "trade_min_unit": _rules.trade_min_unit(market, code, _DEFAULT_OPERATION),
        "ui_min_unit": _rules.ui_min_unit(market, code, True),
        "board_lot": _rules.board_lot(market, code),
        "unit_word": _rules.unit_word(market, code),
        "occupation_days": _rules.occupation_days(market, code, date),
    }
    return pd.DataFrame(result, index=frame.index, columns=COLUMNS)
