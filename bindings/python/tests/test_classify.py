import io
import json
import subprocess

import pandas as pd
import pytest

import ttservice as tt


def tool_answers(tool, frame):
    """`ttbase classify --input` over the frame, one JSON object per row."""
    csv = frame.to_csv(index=False)
    run = subprocess.run([tool, "classify", "--input", "-", "--format", "jsonl"], input=csv,
                         capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def as_tool_says(row):
    return {
        "families": row["families"],
        "stock_types": row["stockTypes"],
        "stock_type_labels": {int(type): label for type, label in row["stockTypeLabels"].items()},
        "trade_min_unit": row["units"]["tradeMinUnit"],
        "ui_min_unit": row["units"]["uiMinUnit"],
        "board_lot": row["units"]["boardLot"],
        "unit_word": row["units"]["unitWord"],
        "occupation_days": row.get("occupationDays", 0),
    }


def bundled_instruments(data_folder):
    text = (data_folder / "instruments.csv").read_text(encoding="utf-8")
    return pd.read_csv(io.StringIO(text), comment="#", dtype=str, keep_default_na=False)


@pytest.mark.parametrize("columns", [["market", "code"], ["market", "code", "name"]])
def test_classify_answers_as_the_tool(tool, data_folder, columns):
    frame = bundled_instruments(data_folder)[columns]
    frame = pd.concat([frame, pd.DataFrame({c: ["XX"] if c == "market" else ["1"] for c in columns})])
    frame.index = range(100, 100 + len(frame))
    ours = tt.classify(frame)
    assert list(ours.index) == list(frame.index)
    assert list(ours.columns) == ["families", "stock_types", "stock_type_labels", "trade_min_unit", "ui_min_unit",
                                  "board_lot", "unit_word", "occupation_days"]
    theirs = tool_answers(tool, frame)
    assert len(theirs) == len(frame)
    for (_, row), expected in zip(ours.iterrows(), theirs):
        got = {column: row[column] for column in ours.columns}
        got["families"], got["stock_types"] = list(got["families"]), list(got["stock_types"])
        assert got == as_tool_says(expected), expected["code"]


def test_classify_counts_the_frames_dates():
    frame = pd.DataFrame({"market": ["SH", "SH"], "code": ["204001", "204001"],
                          "date": pd.to_datetime(["2024-09-26", "2024-09-27"])})
    assert tt.classify(frame)["occupation_days"].tolist() == [3, 8]
