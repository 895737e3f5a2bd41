"""The rows of one vectorised call: which are missing, and the answers' form.

With errors="propagate" a row whose argument is missing (None, NaN,
pandas.NA, NaT) is not asked: it answers NaT for a date, <NA> in a Series of
bools or ints (a nullable dtype), None in a numpy array (then of objects) or
for a scalar. Rows are asked of the module without the missing ones and the
answers spread back.
"""

import numpy as np

from . import _arguments as _args
from . import _moments
from . import _pandas
from . import _ttservice as _core

# "moment": UTC datetime64[s], answered as Beijing's (see _moments).
_FILL = {"bool": False, "int": 0, "date": np.datetime64("NaT"), "moment": np.datetime64("NaT", "s"), "object": None}


class Rows:
    def __init__(self, shape, propagate, like=None):
        self.shape = shape
        self.count = _args.rows_of(shape)
        self.propagate = propagate
        self.like = like
        self.missing = None  # a bool per row, or None when none is missing

    def note(self, mask):
        """Marks the rows of a column's missing values: a mask of 1 (every row) or of every row."""
        if mask is None:
            return
        mask = np.broadcast_to(mask, (self.count,)) if mask.size == 1 else mask
        if mask.any():
            self.missing = mask.copy() if self.missing is None else self.missing | mask

    def texts(self, array):
        """A text argument's column; with propagate, its missing values noted."""
        column = _args.flat(array, self.shape)
        if self.propagate:
            self.note(_core.missing_rows(column))
        return column

    def kept(self, column):
        """The column without the missing rows (a broadcast value stays)."""
        if self.missing is None or (column.size == 1 and self.count != 1):
            return column
        return column[~self.missing]

    @property
    def kept_count(self):
        return self.count if self.missing is None else self.count - int(self.missing.sum())

    def answer(self, answers, kind):
        """The answers in the call's shape and form; `answers` of the kept rows or of every row."""
        flat = answers
        if self.missing is not None:
            flat = np.empty(self.count, dtype=answers.dtype)
            if answers.size == self.count:
                flat[:] = answers
            else:
                flat[~self.missing] = answers
            flat[self.missing] = _FILL[kind]
        return finish(flat, self.missing, kind, self.shape, self.like)


def finish(flat, missing, kind, shape, like):
    """Flat answers as a Series or DataFrame on `like`, a numpy array or a Python scalar."""
    if like is not None and like.fits(shape):
        return _pandas.wrap(like, flat, missing, kind, shape)
    if kind == "moment":
        return _moments.answer(flat, shape)
    if shape == ():
        return None if missing is not None and missing[0] else flat.reshape(shape).item()
    if missing is not None and kind != "date":
        flat = flat.astype(object)
        flat[missing] = None
    return flat.reshape(shape)
