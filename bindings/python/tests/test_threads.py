"""Loads beside readers, and the process's edges: a fork during a load, an exit during calls."""

import os
import shutil
import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import ttservice as tt

# Days of the official calendar, many rows each.
DAYS = np.arange(np.datetime64("1991-01-01"), np.datetime64("2026-12-31")).repeat(8)


def fifo_folder(folder, data_folder):
    """A copy of the bundled data whose calendar.txt is a FIFO: a load of it waits for a writer."""
    for name in ("stocktypes.csv", "instruments.csv", "calendar_provisional.txt", "closures.csv"):
        shutil.copy(data_folder / name, folder / name)
    os.mkfifo(folder / "calendar.txt")
    return folder


def open_when_loading(fifo, timeout=30):
    """The FIFO's writing end, opened once a load has opened its reading end (None when none does)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            return os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            time.sleep(0.001)
    return None


def release_load(path, fifo):
    """Ends a load left waiting on the FIFO, so that a failed test does not hang the next."""
    if fifo == "fed":
        return
    if fifo is not None:
        os.close(fifo)
    else:
        threading.Thread(target=lambda: os.close(os.open(path, os.O_WRONLY)), daemon=True).start()


def feed_slowly(fifo, data):
    """Writes `data` into the FIFO's writing end in pieces, pausing between them, and closes it."""
    os.set_blocking(fifo, True)
    step = len(data) // 20 + 1
    for start in range(0, len(data), step):
        os.write(fifo, data[start:start + step])
        time.sleep(0.05)
    os.close(fifo)


def run_script(code, *args, timeout=60):
    return subprocess.run([sys.executable, "-c", code, *map(str, args)], capture_output=True, text=True,
                          timeout=timeout)


@pytest.fixture
def slow_folder(tmp_path, data_folder):
    yield fifo_folder(tmp_path, data_folder)
    tt.load_data(data_folder)


def test_a_slow_load_delays_only_its_own_thread(slow_folder, data_folder):
    expected = tt.is_trade_date(DAYS)
    calls, worst, wrong = [0] * 8, [0.0], []
    stop = threading.Event()

    def read(reader):
        while not stop.is_set():
            start = time.monotonic()
            answer = tt.is_trade_date(DAYS)
            worst[0] = max(worst[0], time.monotonic() - start)
            if not np.array_equal(answer, expected):
                wrong.append(reader)
            calls[reader] += 1

    readers = [threading.Thread(target=read, args=(i,), daemon=True) for i in range(len(calls))]
    for reader in readers:
        reader.start()
    loader = threading.Thread(target=tt.load_data, args=(slow_folder,), daemon=True)
    loader.start()
    fifo = open_when_loading(slow_folder / "calendar.txt")
    try:
        # The load is under way, waiting for the FIFO's data: every reader goes on answering.
        assert fifo is not None
        before, deadline = list(calls), time.monotonic() + 30
        while min(now - then for now, then in zip(calls, before)) < 3 and time.monotonic() < deadline:
            time.sleep(0.01)
        assert loader.is_alive()
        assert min(now - then for now, then in zip(calls, before)) >= 3
        # Fed slowly, the load ends while the readers keep reading.
        feeder = threading.Thread(target=feed_slowly, args=(fifo, (data_folder / "calendar.txt").read_bytes()))
        feeder.start()
        fifo = "fed"
        loader.join(timeout=30)
        assert not loader.is_alive() and not stop.is_set()
    finally:
        stop.set()
        release_load(slow_folder / "calendar.txt", fifo)
    for reader in readers:
        reader.join(timeout=30)
    assert wrong == []
    assert worst[0] < 5.0  # a sanity bound only: a reader never waits for the load


# Forks while one thread loads (its calendar a FIFO that the parent has
# opened, so the load is under way) and others read, mostly inside calls.
# The child answers from the data in place, loads data of its own (no lock
# stayed with the loading thread it does not have) and exits without waiting
# for the calls of threads it does not have; the parent's load then finishes.
FORK_DURING_LOAD = r"""
import os, sys, threading, time
import numpy as np
import ttservice as tt

folder, bundled = sys.argv[1], sys.argv[2]
days = np.arange(np.datetime64("2024-09-23"), np.datetime64("2024-10-09"))
expected = tt.is_trade_date(days)
loaded = []
loader = threading.Thread(target=lambda: loaded.append(tt.load_data(folder)), daemon=True)
loader.start()
stop = threading.Event()
many = np.arange(np.datetime64("1991-01-01"), np.datetime64("2026-12-31")).repeat(64)
def read():
    while not stop.is_set():
        tt.is_trade_date(many)
readers = [threading.Thread(target=read, daemon=True) for _ in range(2)]
for reader in readers:
    reader.start()
while True:  # opens once the load has opened its end
    try:
        fifo = os.open(folder + "/calendar.txt", os.O_WRONLY | os.O_NONBLOCK)
        break
    except OSError:
        time.sleep(0.001)
child = os.fork()
if child == 0:
    answers = np.array_equal(tt.is_trade_date(days), expected) and tt.occupation_days("SH", "204001", "20240927") == 8
    try:
        tt.load_data(bundled)
        load = "loaded"
    except OSError as error:
        load = "refused: forked" if "forked" in str(error) else "refused: " + str(error)
    print("child answers", answers, flush=True)
    print("child load", load, flush=True)
    sys.exit(0)
deadline = time.monotonic() + 20
while os.waitpid(child, os.WNOHANG) == (0, 0):
    if time.monotonic() > deadline:
        os.kill(child, 9)
        print("child hung", flush=True)
        break
    time.sleep(0.01)
os.set_blocking(fifo, True)
with open(bundled + "/calendar.txt", "rb") as calendar:
    os.write(fifo, calendar.read())
os.close(fifo)
loader.join(timeout=20)
stop.set()
print("parent loaded", bool(loaded), flush=True)
"""


def test_a_child_forked_during_a_load_answers_and_loads(tmp_path, data_folder):
    run = run_script(FORK_DURING_LOAD, fifo_folder(tmp_path, data_folder), data_folder)
    assert run.stdout.splitlines() == ["child answers True", "child load loaded", "parent loaded True"], \
        run.stderr
    assert run.returncode == 0


# Exits while daemon threads are inside calls of every kind (the calendar's,
# the rules', the date conversions) and one waits in a load of a FIFO.
EXIT_DURING_CALLS = r"""
import sys, threading, time
import numpy as np
import ttservice as tt

days = np.arange(np.datetime64("1991-01-01"), np.datetime64("2026-12-31")).repeat(8)
markets, codes = np.array(["SH", "SZ"] * 50000), np.array(["204001", "000X01"] * 50000)
calls = [
    lambda: tt.is_trade_date(days),
    lambda: tt.next_trade_date(days),
    lambda: tt.occupation_days(markets, codes, "2024-09-27"),
    lambda: tt.stock_types(markets, codes),
    lambda: tt.families(markets, codes),
]
tt.is_trade_date(days[:1])
def ask(call):
    while True:
        call()
for call in calls:
    threading.Thread(target=ask, args=(call,), daemon=True).start()
threading.Thread(target=tt.load_data, args=(sys.argv[1],), daemon=True).start()
time.sleep(0.1)
"""


def test_the_interpreter_exits_cleanly_under_daemon_threads_in_calls(tmp_path, data_folder):
    folder = fifo_folder(tmp_path, data_folder)
    for _ in range(20):
        run = run_script(EXIT_DURING_CALLS, folder)
        assert (run.returncode, run.stderr) == (0, "")


# Calls from an exit hook that runs after the module's (registered before the
# import) answer whole, a load among them.
CALLS_LATE_IN_EXIT = r"""
import atexit, sys

def late():
    import numpy as np
    import ttservice as tt
    tt.load_data(sys.argv[1])
    print(int(tt.is_typed_stock(np.full(100000, 1011), "SZ", "000X01").sum()),
          tt.count_trade_dates("2024-01-01", "2024-12-31"), flush=True)

atexit.register(late)
import ttservice
"""


def test_calls_late_in_the_exit_answer_whole(data_folder):
    run = run_script(CALLS_LATE_IN_EXIT, data_folder)
    assert (run.returncode, run.stdout, run.stderr) == (0, "100000 242\n", "")
