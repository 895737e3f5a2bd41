"""The market families and the contract and code tests, one function each.

Each is made from the compiled module's table of tests: it takes the
arguments its test reads (market; market and code; or code) and answers a
bool, or a bool array of the arguments' broadcast shape.
"""

from . import _arguments as _args
from . import _ttservice as _core

_READS_DOC = {
    "market": "Whether the market code is in the family of `{rule}` (compared whole and case-sensitively).",
    "market, code": "Whether the instrument is what `{rule}` tests for.",
    "code": "Whether the instrument code is what `{rule}` tests for (the market plays no part).",
}


def _answer(index, markets, codes):
    shape = _args.shape_of(markets, codes)
    answers = _core.family_test(index, _args.text_column(markets, shape), _args.text_column(codes, shape),
                                _args.rows_of(shape))
    return _args.answer(answers, shape)


_UNREAD = _args.as_array("")


def _make(index, reads):
    if reads == "market":
        def test(market):
            return _answer(index, _args.text_array(market, "market"), _UNREAD)
    elif reads == "code":
        def test(code):
            return _answer(index, _UNREAD, _args.text_array(code, "code"))
    else:
        def test(market, code):
            return _answer(index, _args.text_array(market, "market"), _args.text_array(code, "code"))
    return test


def family_functions():
    """{Python name: function} for every test of the table."""
    functions = {}
    for index, (python_name, rule_name, reads) in enumerate(_core.family_tests()):
        function = _make(index, reads)
        function.__name__ = function.__qualname__ = python_name
        function.__module__ = "ttservice"
        function.__doc__ = _READS_DOC[reads].format(rule=rule_name) + (
            "\n\nScalars answer a bool; sequences, arrays and Series a bool array of their broadcast shape.")
        functions[python_name] = function
    return functions


def families(market, code):
    """The rule names of every family and test that holds (list of str), as classify lists them."""
    markets, codes = _args.text_array(market, "market"), _args.text_array(code, "code")
    shape = _args.shape_of(markets, codes)
    answers = _core.families(_args.text_column(markets, shape), _args.text_column(codes, shape), _args.rows_of(shape))
    return _args.answer(answers, shape)
