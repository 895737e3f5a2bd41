import shutil
import subprocess
import sys
import threading

import numpy as np
import pytest

import ttservice as tt


def run_fresh(code):
    """`code` in a new interpreter, one that has loaded no data yet."""
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True).stdout


def test_the_first_call_loads_the_installed_data():
    assert run_fresh("import ttservice; print(ttservice.unit_word('SH', '204001'))").strip() == "张"


def test_version_is_the_projects():
    assert tt.__version__.count(".") == 2 and tt.__version__[0].isdigit()


@pytest.fixture
def own_folder(tmp_path, data_folder):
    """A copy of the bundled data whose details rename the ST share."""
    for name in ("stocktypes.csv", "instruments.csv", "calendar.txt"):
        shutil.copy(data_folder / name, tmp_path / name)
    details = tmp_path / "instruments.csv"
    details.write_text(details.read_text(encoding="utf-8").replace("SZ,000X01,ST", "SZ,000X01,Renamed"),
                       encoding="utf-8")
    yield tmp_path
    tt.load_data(data_folder)


def test_load_data_replaces_the_data(own_folder):
    assert tt.is_typed_stock(1011, "SZ", "000X01")
    tt.load_data(own_folder)
    assert not tt.is_typed_stock(1011, "SZ", "000X01")


def test_a_refused_folder_names_the_file_and_keeps_the_data(own_folder):
    with open(own_folder / "calendar.txt", "a", encoding="utf-8") as calendar:
        calendar.write("2026-13-01\n")
    with pytest.raises(OSError, match="calendar.txt:[0-9]+"):
        tt.load_data(own_folder)
    with pytest.raises(OSError):
        tt.load_data(own_folder / "missing")
    with pytest.raises(TypeError):
        tt.load_data(42)
    assert tt.is_typed_stock(1011, "SZ", "000X01")
    assert tt.occupation_days("SH", "204001", "20240927") == 8


def test_calls_in_other_threads_survive_reloads(data_folder):
    markets = np.array(["SH", "SZ"] * 20000)
    codes = np.array(["204001", "000X01"] * 20000)
    expected = tt.occupation_days(markets, codes, "2024-09-27")
    failures = []

    def ask():
        for _ in range(20):
            if not np.array_equal(tt.occupation_days(markets, codes, "2024-09-27"), expected):
                failures.append("answers changed")

    threads = [threading.Thread(target=ask) for _ in range(3)]
    for thread in threads:
        thread.start()
    for _ in range(20):
        tt.load_data(data_folder)
    for thread in threads:
        thread.join()
    assert failures == []


def test_the_package_comes_from_the_install(tool):
    assert "/lib/python3/dist-packages/ttservice/" in tt.__file__
    assert tt._ttservice.__file__.startswith(tt.__file__.rsplit("/", 1)[0])
