"""Everything the rules say of a frame of instruments, as the tool's classify says it."""

from . import _pandas
from . import _rules
from . import _families
from . import _ttservice as _core

COLUMNS = ["families", "stock_types", "stock_type_labels", "trade_min_unit", "ui_min_unit", "board_lot",
           "unit_word", "occupation_days"]
# The operation classify asks the trade unit for, as the tool does.
_DEFAULT_OPERATION = _rules.OPERATIONS["OPT_BUY"]


# The columns classify reads, by the names people give them (in any case).
_ROLES = {
    "market": "market", "exchange": "market",
    "code": "code", "symbol": "code", "ticker": "code",
    "name": "name",
    "date": "date",
}


def _columns(frame):
    """{role: the frame's column} for the columns classify reads; ValueError when two name one role."""
    found = {}
    for column in frame.columns:
        role = _ROLES.get(column.lower()) if isinstance(column, str) else None
        if role is None:
            continue
        if role in found:
            raise ValueError(f"classify reads the {role} from one column, but the frame has both "
                             f"{found[role]!r} and {column!r}")
        found[role] = column
    for role in ("market", "code"):
        if role not in found:
            raise ValueError(f"classify needs the column {role!r} (any case; "
                             f"{', '.join(repr(k) for k, v in _ROLES.items() if v == role and k != role) or 'no alias'}"
                             f" too); the frame has {list(frame.columns)}")
    return found


def _values(answers):
    """A Series' values by position (a frame's index may repeat); arrays as they are."""
    pd = _pandas.loaded()
    return answers.array if pd is not None and isinstance(answers, pd.Series) else answers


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
    (the trade date of the occupation days; without the column, today),
    named in any case; `exchange` may name the market, `symbol` or `ticker`
    the code. A row with a missing market, code or date answers missing
    values (None, <NA>) in its columns. The
    answer is a DataFrame on the same index with the columns families (the
    rule names that hold), stock_types (list of int), stock_type_labels
    ({type: label} for the types that have one), trade_min_unit (for
    OPT_BUY), ui_min_unit, board_lot, unit_word and occupation_days (0 unless
    a repo).
    """
    pd = _pandas.loaded()
    if pd is None or not isinstance(frame, pd.DataFrame):
        raise TypeError(f"classify takes a pandas.DataFrame, not {type(frame).__name__}")
    columns = _columns(frame)
    market, code = frame[columns["market"]], frame[columns["code"]]
    name = frame[columns["name"]] if "name" in columns else None
    date = frame[columns["date"]] if "date" in columns else _today()
    label_of = _label_table()
    with _core.one_generation():  # every column from the same load of the data
        types = _values(_rules.stock_types(market, code, name))
        result = {
            "families": _values(_families.families(market, code)),
            "stock_types": types,
            "stock_type_labels": [None if row is None else {t: label_of[t] for t in row if t in label_of}
                                  for row in types],
            "trade_min_unit": _values(_rules.trade_min_unit(market, code, _DEFAULT_OPERATION)),
            "ui_min_unit": _values(_rules.ui_min_unit(market, code, True)),
            "board_lot": _values(_rules.board_lot(market, code)),
            "unit_word": _values(_rules.unit_word(market, code)),
            "occupation_days": _values(_rules.occupation_days(market, code, date)),
        }
    return pd.DataFrame(result, index=frame.index, columns=COLUMNS)
