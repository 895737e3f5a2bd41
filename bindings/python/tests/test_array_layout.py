"""The compiled module reads arrays of any layout as the values they hold.

The Python layer hands it contiguous native arrays, but the compiled functions
are callable on their own: a strided view, a reversed one or a byte-swapped
array must answer what the same values in a fresh array answer.
"""

import numpy as np
import pytest

from ttservice import _ttservice as core

# Friday, Saturday, Monday, National Day 2024, a Tuesday after it, New Year 2025.
DAYS = np.array(["2024-09-27", "2024-09-28", "2024-09-30", "2024-10-01", "2024-10-08", "2025-01-01"],
                dtype="datetime64[D]").astype(np.int64)
OPERATIONS = np.array([0, 1, 30, 31, 1001, 68], dtype=np.int32)


def layouts(values):
    """The values as a fresh array and as arrays of other layouts holding the same values."""
    doubled = np.repeat(values, 2)
    backwards = values[::-1].copy()
    return {
        "strided": doubled[::2],
        "reversed": backwards[::-1],
        "byte-swapped": values.astype(values.dtype.newbyteorder(">")),
        "fortran 1-d slice": np.asfortranarray(np.stack([values, values], axis=1))[:, 0],
    }


@pytest.mark.parametrize("layout", ["strided", "reversed", "byte-swapped", "fortran 1-d slice"])
def test_day_columns_of_any_layout_answer_as_contiguous_ones(layout):
    core.ensure_data()
    days = layouts(DAYS)[layout]
    rows = len(DAYS)
    expected = core.is_trade_date(np.ascontiguousarray(DAYS), rows)[0].tolist()
    assert expected == [True, False, True, False, True, False]
    assert core.is_trade_date(days, rows)[0].tolist() == expected
    n = layouts(np.ones(rows, dtype=np.int32))[layout]
    assert core.shift(0, days, n, rows)[0].tolist() == core.shift(0, np.ascontiguousarray(DAYS),
                                                                    np.ones(rows, dtype=np.int32), rows)[0].tolist()


@pytest.mark.parametrize("layout", ["strided", "reversed", "byte-swapped", "fortran 1-d slice"])
def test_number_columns_of_any_layout_answer_as_contiguous_ones(layout):
    core.ensure_data()
    rows = len(OPERATIONS)
    expected = core.operation_name(np.ascontiguousarray(OPERATIONS), rows).tolist()
    assert core.operation_name(layouts(OPERATIONS)[layout], rows).tolist() == expected
