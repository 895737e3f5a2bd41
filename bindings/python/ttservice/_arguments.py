"""Python values to the compiled module's columns.

Every public function takes scalars, sequences, numpy arrays or pandas
Series and DataFrames for its arguments and broadcasts them as numpy does.
The compiled functions take one flat column per argument, holding one value
(broadcast to every row) or one value per row, and return one flat array of
the rows.
"""

import numpy as np

from . import _pandas

_INT32_MIN = -(2**31)
_INT32_MAX = 2**31 - 1

ERRORS = ("propagate", "raise")


def propagates(errors):
    """True for errors="propagate" (missing values answer missing), False for "raise"."""
    if not isinstance(errors, str) or errors not in ERRORS:
        raise ValueError(f"errors must be 'propagate' or 'raise', not {errors!r}")
    return errors == "propagate"


def as_array(value):
    """`value` as a numpy array (a scalar as a 0-d array).

    Lists and tuples keep their items as they are (numpy would turn 1 into
    "1" beside a str), so that the module can refuse an item of a wrong type.
    pandas objects give their values (zoned moments as Beijing's wall time).
    """
    if isinstance(value, (list, tuple)):
        return np.array(value, dtype=object)
    if _pandas.is_pandas(value):
        return _pandas.values(value)
    return np.asarray(value)


def all_nan(array):
    """Whether a float array holds NaN alone: pandas' column of missing values."""
    return array.dtype.kind == "f" and array.size > 0 and bool(np.isnan(array).all())


def text_array(value, name):
    """A text argument as an array of str, bytes or objects (which the module checks)."""
    array = as_array(value)
    if all_nan(array) or array.size == 0:
        return np.full(array.shape, None, dtype=object)
    if array.dtype.kind not in "USO":
        raise TypeError(f"{name} must be str or a sequence of str, not {kind_name(value, array)}")
    return array


def int_array(value, name, bool_allowed=False):
    """An integer argument as an int32 array; ValueError outside 32 bits."""
    array = as_array(value)
    kinds = "iub" if bool_allowed else "iu"
    if array.dtype.kind == "O":
        array = _object_ints(array, name, bool_allowed)
    if array.dtype.kind not in kinds and array.size:
        raise TypeError(f"{name} must be an integer or integers, not {kind_name(value, array)}")
    if array.size and array.dtype.kind != "b" and (array.min() < _INT32_MIN or array.max() > _INT32_MAX):
        raise ValueError(f"{name} holds a value outside the 32-bit range")
    return array.astype(np.int32)


def _object_ints(array, name, bool_allowed):
    items = array.ravel().tolist()
    for item in items:
        if (isinstance(item, bool) and not bool_allowed) or not isinstance(item, (int, np.integer)):
            raise TypeError(f"{name} must be an integer or integers, not {type(item).__name__}")
        if not isinstance(item, bool) and not _INT32_MIN <= item <= _INT32_MAX:
            raise ValueError(f"{name} {item} lies outside the 32-bit range")
    return np.array(items, dtype=np.int64).reshape(array.shape)


def kind_name(value, array):
    """What was passed, for messages: its type, or the array's dtype."""
    return type(value).__name__ if array.ndim == 0 else f"an array of {array.dtype}"


def shape_of(*arrays):
    """The broadcast shape of the arguments; ValueError as numpy raises it."""
    return np.broadcast_shapes(*(array.shape for array in arrays))


def rows_of(shape):
    return int(np.prod(shape, dtype=np.int64))


def flat(array, shape):
    """One column: the array's values flat, one value when it is broadcast whole."""
    if array.size == 1 or array.shape == shape:
        return array.ravel()
    return np.broadcast_to(array, shape).ravel()


def int_column(array, shape):
    """A column of int32 for the module."""
    return np.ascontiguousarray(flat(array, shape), dtype=np.int32)
