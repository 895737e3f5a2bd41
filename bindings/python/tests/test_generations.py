"""Reloads alternating two data folders beside readers: every answer of a call is one folder's whole answer."""

import datetime
import threading

import numpy as np
import pandas as pd
import pytest

import ttservice as tt


def weekdays(without_wednesdays):
    """September and October 2024 outside the closures of 16-17 September and 1-7 October."""
    day, last, days = datetime.date(2024, 9, 2), datetime.date(2024, 10, 31), []
    while day <= last:
        closed = (day.weekday() >= 5 or (without_wednesdays and day.weekday() == 2)
                  or day in (datetime.date(2024, 9, 16), datetime.date(2024, 9, 17))
                  or datetime.date(2024, 10, 1) <= day <= datetime.date(2024, 10, 7))
        if not closed:
            days.append(day.isoformat())
        day += datetime.timedelta(days=1)
    return days


def write_folder(folder, b):
    """Folder A, or B: without 2024's Wednesdays, SH 204001 a 7-day repo, HGT 00700 of type 124 and unit 500."""
    folder.mkdir()
    (folder / "stocktypes.csv").write_text("stock,100044,SH,204001\nstock,124,HGT,00700\n" if b
                                           else "stock,100040,SH,204001\n")
    (folder / "instruments.csv").write_text("market,code,name,tradeUnit\nSH,204001,GC001,1000\n"
                                            + ("HGT,00700,B,500\n" if b else "HGT,00700,A,100\n"))
    (folder / "calendar.txt").write_text("\n".join(weekdays(b)) + "\n")
    return folder


ROWS = 500
FRAME = pd.DataFrame({"market": ["SH", "HGT"] * (ROWS // 2), "code": ["204001", "00700"] * (ROWS // 2),
                      "date": ["2024-09-26"] * ROWS})


def answers():
    """Each vectorised call's rows, and classify's frame, as comparable values."""
    return {
        "occupation_days": tuple(tt.occupation_days(["SH"] * ROWS, ["204001"] * ROWS, ["2024-09-26"] * ROWS)),
        "trade_min_unit": tuple(tt.trade_min_unit(["HGT"] * ROWS, ["00700"] * ROWS, tt.OPT_BUY)),
        "is_trade_date": tuple(tt.is_trade_date(np.repeat(np.datetime64("2024-09-25"), ROWS))),
        "classify": tt.classify(FRAME).to_json(),
    }


@pytest.fixture
def two_folders(tmp_path, data_folder):
    yield write_folder(tmp_path / "a", False), write_folder(tmp_path / "b", True)
    tt.load_data(data_folder)


def test_every_answer_beside_alternating_reloads_is_one_folders_whole(two_folders):
    a, b = two_folders
    tt.load_data(b)
    of_b = answers()
    tt.load_data(a)
    of_a = answers()
    assert all(of_a[kind] != of_b[kind] for kind in of_a)

    done, wrong, asked = threading.Event(), [], [0]

    def read():
        while not done.is_set():
            for kind, answer in answers().items():
                if answer not in (of_a[kind], of_b[kind]):
                    wrong.append(kind)
            asked[0] += 1

    readers = [threading.Thread(target=read) for _ in range(4)]
    for reader in readers:
        reader.start()
    for i in range(200):
        tt.load_data(b if i % 2 == 0 else a)
    done.set()
    for reader in readers:
        reader.join()
    assert asked[0] > 0
    assert wrong == []
