import datetime
import shutil
import warnings

import numpy as np
import pandas as pd
import pytest

import ttservice as tt

D = datetime.date


def test_each_holiday_comes_with_its_closure():
    with warnings.catch_warnings():
        warnings.simplefilter("error")  # an official range is silent
        eve = tt.closures("2024-02-08", D(2024, 2, 12))
    assert [day.date for day in eve] == [D(2024, 2, 9), D(2024, 2, 12)]
    assert eve[0] == tt.ClosedDay(D(2024, 2, 9), "Spring Festival and its eve", eve[0].notice, "official")
    assert type(eve[0].date) is D and eve[0].notice.startswith("State Council General Office notice on the 2024")
    assert tt.closures("2024-03-01", "2024-03-31") == []


def test_a_provisional_range_warns_and_frames_directly():
    with pytest.warns(tt.ProvisionalWarning, match="2027-02-01 to 2027-02-28") as record:
        days = tt.closures("2027-02-01", np.datetime64("2027-02-28"))
        holidays = tt.holidays("2027-02-01", "2027-02-28", as_list=True)
    assert record[0].filename == __file__
    frame = pd.DataFrame(days)
    assert list(frame.columns) == ["date", "reason", "notice", "standing"]
    assert frame["date"].tolist() == holidays
    make_up = frame.set_index("date").loc[D(2027, 2, 9)]
    assert make_up["reason"].startswith("Spring Festival: made up for 6 and 7 February")
    assert "Article 6" in make_up["notice"] and make_up["standing"] == "provisional"


def test_closures_refuse_as_holidays_do():
    with pytest.raises(tt.OutsideCalendarError, match="1980-01-01"):
        tt.closures("1980-01-01", "1991-12-31")
    with pytest.raises(TypeError):
        tt.closures(["2024-02-01"], "2024-02-29")
    with pytest.raises(ValueError):
        tt.closures("2024-02-30", "2024-03-31")


@pytest.fixture
def calendar_folder(tmp_path, data_folder):
    """The bundled data without the closures table."""
    for name in ("stocktypes.csv", "instruments.csv", "calendar.txt", "calendar_provisional.txt"):
        shutil.copy(data_folder / name, tmp_path / name)
    yield tmp_path
    tt.load_data(data_folder)


def test_a_holiday_no_closure_explains_has_empty_texts(calendar_folder):
    tt.load_data(calendar_folder)
    assert tt.closures("2024-02-09", "2024-02-09") == [tt.ClosedDay(D(2024, 2, 9), "", "", "official")]


def test_a_table_that_is_no_utf8_reads_with_replacement_characters(calendar_folder):
    (calendar_folder / "closures.csv").write_bytes(
        b"first,last,standing,reason,notice\n2024-02-09,2024-02-16,official,\xb4\xba\xbd\xda,notice\n")
    tt.load_data(calendar_folder)
    assert tt.closures("2024-02-09", "2024-02-09")[0].reason == "\ufffd\ufffd\ufffd\ufffd"
