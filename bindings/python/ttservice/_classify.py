"""Everything the rules say of a frame of instruments, as the tool's classify says it."""

from . import _arguments as _args
from . import _pandas
from . import _rules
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


def _record_rules(market, code, name):
    """The rules' answers for each row, in one pass: the columns families, stock_types,
    stock_type_labels, trade_min_unit, ui_min_unit, board_lot and unit_word, in that order."""
    names = None if name is None else _args.text_array(name, "name")
    rows, markets, codes = _rules._instrument(market, code, "propagate", *([] if names is None else [names]),
                                              pandas=(name,))
    answers = _core.classify_rules(markets, codes, _rules._names_column(rows, names), _DEFAULT_OPERATION,
                                   rows.kept_count)
    kinds = ("object", "object", "object", "int", "int", "int", "object")
    return [_values(rows.answer(column, kind)) for column, kind in zip(answers, kinds)]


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
    with _core.one_generation():  # every column from the same load of the data
        families, types, labels, trade_min_unit, ui_min_unit, board_lot, unit_word = _record_rules(market, code, name)
        occupation_days = _values(_rules.occupation_days(market, code, date))
    result = {
        "families": families,
        "stock_types": types,
        "stock_type_labels": labels,
        "trade_min_unit": trade_min_unit,
        "ui_min_unit": ui_min_unit,
        "board_lot": board_lot,
        "unit_word": unit_word,
        "occupation_days": occupation_days,
    }
    return pd.DataFrame(result, index=frame.index, columns=COLUMNS)
