import datetime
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
    assert record[0].filename == __file__
    frame = pd.DataFrame(days)
    assert list(frame.columns) == ["date", "reason", "notice", "standing"]
    assert frame["date"].tolist() == tt.holidays("2027-02-01", "2027-02-28").tolist()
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
