"""pandas in, pandas out, without importing pandas for callers who pass none.

A Series in gives a Series out on its index (named as it is when every
Series passed shares that name), a DataFrame a DataFrame on its index and
columns; anything else answers numpy or Python scalars.
"""

import sys

import numpy as np

# Moments with a zone are read in Beijing's time.
BEIJING = "Asia/Shanghai"


def loaded():
    """pandas when the caller has imported it (no pandas object can be passed otherwise), else None."""
    return sys.modules.get("pandas")


def is_pandas(value):
    pd = loaded()
    return pd is not None and isinstance(value, (pd.Series, pd.DataFrame, pd.Index))


def _zoned(pd, dtype):
    return isinstance(dtype, pd.DatetimeTZDtype)


def values(value):
    """A Series', Index' or DataFrame's values as numpy; zoned moments as Beijing's wall time."""
    pd = loaded()
    if isinstance(value, pd.DataFrame):
        if not any(_zoned(pd, dtype) for dtype in value.dtypes) or value.shape[1] == 0:
            return value.to_numpy()
        return np.column_stack([values(value.iloc[:, i]) for i in range(value.shape[1])])
    if _zoned(pd, value.dtype):
        if isinstance(value, pd.Series):
            value = value.dt.tz_convert(BEIJING).dt.tz_localize(None)
        else:
            value = value.tz_convert(BEIJING).tz_localize(None)
    return value.to_numpy()


class Like:
    """Where the answers of a call go: onto the index of the Series or DataFrame passed."""

    def __init__(self, index, columns=None, name=None):
        self.index, self.columns, self.name = index, columns, name

    def fits(self, shape):
        if self.columns is None:
            return shape == (len(self.index),)
        return shape == (len(self.index), len(self.columns))


def like(*arguments):
    """The Like of the arguments: the first DataFrame's, else the Series'; None without either.

    Series on different indexes raise ValueError: rows are matched by position,
    so they would be paired wrongly (align them first).
    """
    pd = loaded()
    if pd is None:
        return None
    frames = [a for a in arguments if isinstance(a, pd.DataFrame)]
    if frames:
        return Like(frames[0].index, frames[0].columns)
    series = [a for a in arguments if isinstance(a, pd.Series)]
    if not series:
        return None
    index = series[0].index
    for other in series[1:]:
        if not other.index.equals(index):
            raise ValueError("the Series passed have different indexes: rows are paired by position, "
                             "so align them first (Series.align, or .reset_index(drop=True))")
    names = {s.name for s in series}
    return Like(index, name=names.pop() if len(names) == 1 else None)


def _column(pd, flat, missing, kind):
    """pandas values of one column: nullable where rows are missing."""
    if kind == "date":
        return flat.astype("datetime64[ns]")
    if kind == "moment":
        from . import _moments
        return _moments.zoned(pd, flat)
    if missing is None or not missing.any():
        return flat
    if kind == "bool":
        return pd.arrays.BooleanArray(flat, missing)
    if kind == "int":
        return pd.arrays.IntegerArray(flat, missing)
    return flat


def wrap(like_, flat, missing, kind, shape):
    """A Series or DataFrame of the flat answers."""
    pd = loaded()
    if like_.columns is None:
        return pd.Series(_column(pd, flat, missing, kind), index=like_.index, name=like_.name)
    grid = flat.reshape(shape)
    holes = None if missing is None else missing.reshape(shape)
    data = {i: _column(pd, grid[:, i], None if holes is None else holes[:, i], kind) for i in range(shape[1])}
    frame = pd.DataFrame(data, index=like_.index)
    frame.columns = like_.columns
    return frame
