"""The market families and the contract and code tests, one function each.

Each is made from the compiled module's table of tests: it takes the
arguments its test reads (market; market and code; or code) and answers a
bool, or a bool array of the arguments' broadcast shape.
"""

from . import _arguments as _args
from . import _pandas
from . import _rows
from . import _ttservice as _core

_READS_DOC = {
    "market": "Whether the market code is in the family of `{rule}` (compared whole and case-sensitively).",
    "market, code": "Whether the instrument is what `{rule}` tests for.",
    "code": "Whether the instrument code is what `{rule}` tests for (the market plays no part).",
}


def _rows_of(market, code, errors):
    """The Rows of a call, and its market and code columns without the missing rows."""
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    rows = _rows.Rows(_args.shape_of(markets, codes), _args.propagates(errors), _pandas.like(market, code))
    market_column, code_column = rows.texts(markets), rows.texts(codes)
    return rows, rows.kept(market_column), rows.kept(code_column)


def _answer(index, market, code, errors):
    rows, markets, codes = _rows_of(market, code, errors)
    return rows.answer(_core.family_test(index, markets, codes, rows.kept_count), "bool")


# What a test that reads no market (or no code) is given in its place.
_UNREAD = ""


def _make(index, reads):
    if reads == "market":
        def test(market, *, errors="propagate"):
            return _answer(index, market, _UNREAD, errors)
    elif reads == "code":
        def test(code, *, errors="propagate"):
            return _answer(index, _UNREAD, code, errors)
    else:
        def test(market, code, *, errors="propagate"):
            return _answer(index, market, code, errors)
    return test


def family_functions():
    """{Python name: function} for every test of the table."""
    functions = {}
    for index, (python_name, rule_name, reads) in enumerate(_core.family_tests()):
        function = _make(index, reads)
        function.__name__ = function.__qualname__ = python_name
        function.__module__ = "ttservice"
        function.__doc__ = _READS_DOC[reads].format(rule=rule_name) + (
            "\n\nScalars answer a bool; sequences and arrays a bool array of their broadcast shape, a Series a "
            "Series on its index. A missing market or code answers missing (errors=\"raise\" refuses it).")
        functions[python_name] = function
    return functions


def families(market, code, *, errors="propagate"):
    """The rule names of every family and test that holds (list of str), as classify lists them."""
    rows, markets, codes = _rows_of(market, code, errors)
    return rows.answer(_core.families(markets, codes, rows.kept_count), "object")
