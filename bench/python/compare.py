#!/usr/bin/python3
"""Side-by-side timings of the Python module, run by hand on a release build:

    cmake --preset release && cmake --build --preset release -j4 --target ttservice_python python_rows_bench
    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/compare.py

1. a vectorised call against a Python loop of scalar calls, 200,000 instruments;
2. the vectorised per-row cost of is_typed_stock from numpy str columns, lists
   and pandas columns, beside the same question asked of the library in C++
   (build/release/bench/python/python_rows_bench, over the same rows);
3. advance_trade_date and count_trade_dates against numpy.busday_offset and
   numpy.busday_count given the same holidays, and is_trade_date and
   count_trade_dates against the best hand-written numpy (a dense table of
   trade-date counts per day, indexed by day number), 1,000,000 dates,
   answers checked equal;
4. four threads calling vectorised functions against one, from numpy str
   columns and from lists.
Each time is the best of a few runs; ratios are of times taken in this run.
"""

import os
import pathlib
import subprocess
import tempfile
import threading
import time

import numpy as np
import pandas as pd

import ttservice as tt

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROWS_BENCH = pathlib.Path(os.environ.get("TTSERVICE_ROWS_BENCH",
                                         ROOT / "build" / "release" / "bench" / "python" / "python_rows_bench"))

INSTRUMENTS = 200_000
DATES = 1_000_000


def best_time(run, repeat=5):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


def universe(size):
    """Shares, bonds, repos and futures of both markets, each code its own."""
    rng = np.random.default_rng(1)
    prefixes = [("SH", "600"), ("SH", "688"), ("SH", "113"), ("SH", "204"), ("SZ", "000"), ("SZ", "300"),
                ("SZ", "131"), ("SZ", "127")]
    picks = rng.integers(0, len(prefixes), size)
    markets = np.array([prefixes[p][0] for p in picks])
    codes = np.array([prefixes[p][1] + f"{i % 1000:03d}" for i, p in enumerate(picks)])
    return markets, codes


def row(name, ours, theirs, label_ours, label_theirs):
    print(f"| {name} | {label_ours} {ours * 1e3:.1f} ms | {label_theirs} {theirs * 1e3:.1f} ms | "
          f"{ours / theirs:.3f}x |")


def vectorised_against_loop(markets, codes):
    print("| 200,000 instruments | vectorised | Python loop of scalar calls | time ratio |")
    print("|---|---|---|---|")
    cases = [
        ("is_typed_stock(1002, market, code)", lambda m, c: tt.is_typed_stock(1002, m, c)),
        ("trade_min_unit(market, code, OPT_BUY)", lambda m, c: tt.trade_min_unit(m, c, tt.OPT_BUY)),
        ("unit_word(market, code)", tt.unit_word),
    ]
    pairs = list(zip(markets.tolist(), codes.tolist()))
    for name, call in cases:
        vectorised = best_time(lambda: call(markets, codes))
        start = time.perf_counter()
        looped_answers = [call(m, c) for m, c in pairs]
        looped = time.perf_counter() - start
        assert call(markets, codes).tolist() == looped_answers
        row(name, vectorised, looped, "", "")


def cpp_row_cost(markets, codes, type, named):
    """ns a row of the library's own isTypedStock over the same rows; the details' name read unless `named`."""
    if not ROWS_BENCH.exists():
        return None
    with tempfile.NamedTemporaryFile("w", suffix=".csv") as rows:
        rows.write("\n".join(f"{m},{c}" for m, c in zip(markets.tolist(), codes.tolist())))
        rows.flush()
        out = subprocess.run([str(ROWS_BENCH), str(ROOT / "data"), rows.name, str(type)] + (["named"] if named else []),
                             capture_output=True, text=True, check=True).stdout
    return float(out.split()[1])


def per_row_against_cpp(markets, codes):
    frame = pd.DataFrame({"market": markets, "code": codes})
    inputs = [("numpy str (U) columns", markets, codes), ("lists", markets.tolist(), codes.tolist()),
              ("pandas object columns", frame["market"], frame["code"])]
    print("\n| is_typed_stock(1002, market, code[, name]), 200,000 rows | ns a row | against the C++ call |")
    print("|---|---|---|")
    for named in (False, True):
        name = "" if named else None
        what = "name given (\"\")" if named else "details' name read"
        cpp = cpp_row_cost(markets, codes, 1002, named)
        print(f"| C++ isTypedStock, {what} | " + (f"not built ({ROWS_BENCH}) | |" if cpp is None else f"{cpp:.1f} | 1.00x |"))
        expected = tt.is_typed_stock(1002, markets, codes, name)
        for label, m, c in inputs:
            assert np.array_equal(np.asarray(tt.is_typed_stock(1002, m, c, name)), expected)
            ns = best_time(lambda: tt.is_typed_stock(1002, m, c, name)) / markets.size * 1e9
            print(f"| vectorised from {label}, {what} | {ns:.1f} | {'' if cpp is None else f'{ns / cpp:.2f}x'} |")


def dense_table(trade_days):
    """The hand-written numpy: trade-date flags and counts per day of the calendar's range."""
    first, last = (np.datetime64(d, "D").astype(np.int64) for d in tt.calendar_range())
    flags = np.zeros(last - first + 1, dtype=bool)
    flags[trade_days.astype(np.int64) - first] = True
    counts = np.zeros(flags.size + 1, dtype=np.int32)
    np.cumsum(flags, out=counts[1:])
    return first, flags, counts


def against_dense_table(starts, ends):
    first, flags, counts = dense_table(tt.trade_dates(1991, 2026).to_numpy().astype("datetime64[D]"))
    a, b = starts.view(np.int64), ends.view(np.int64)

    def numpy_is_trade():
        return flags.take(a - first)

    def numpy_count():
        return counts.take(b - (first - 1)) - counts.take(a - first)
    assert np.array_equal(tt.is_trade_date(starts), numpy_is_trade())
    assert np.array_equal(tt.count_trade_dates(starts, ends), numpy_count())
    print("\n| 1,000,000 datetime64[D] dates | ttservice | numpy dense table of counts per day | time ratio |")
    print("|---|---|---|---|")
    row("is_trade_date(d) / flags[d - first]", best_time(lambda: tt.is_trade_date(starts), 9),
        best_time(numpy_is_trade, 9), "", "")
    row("count_trade_dates(a, b) / counts[b - first + 1] - counts[a - first]",
        best_time(lambda: tt.count_trade_dates(starts, ends), 9), best_time(numpy_count, 9), "", "")


def against_numpy():
    rng = np.random.default_rng(2)
    holidays = tt.holidays("1991-01-01", "2026-12-31").to_numpy().astype("datetime64[D]")
    trade_days = tt.trade_dates("2000-01-01", "2025-12-31").to_numpy().astype("datetime64[D]")
    starts = trade_days[rng.integers(0, trade_days.size, DATES)]
    n = rng.integers(-20, 21, DATES)
    ends = starts + rng.integers(0, 365, DATES).astype("timedelta64[D]")
    calendar = np.busdaycalendar(holidays=holidays)

    ours = tt.advance_trade_date(starts, n)
    theirs = np.busday_offset(starts, n, roll="forward", busdaycal=calendar)
    assert np.array_equal(ours, theirs)
    assert np.array_equal(tt.count_trade_dates(starts, ends), np.busday_count(starts, ends + 1, busdaycal=calendar))

    print("\n| 1,000,000 dates | ttservice | numpy given the same holidays | time ratio |")
    print("|---|---|---|---|")
    row("advance_trade_date(d, n) / busday_offset(d, n)", best_time(lambda: tt.advance_trade_date(starts, n)),
        best_time(lambda: np.busday_offset(starts, n, roll="forward", busdaycal=calendar)), "", "")
    row("count_trade_dates(a, b) / busday_count(a, b + 1)", best_time(lambda: tt.count_trade_dates(starts, ends)),
        best_time(lambda: np.busday_count(starts, ends + 1, busdaycal=calendar)), "", "")
    against_dense_table(starts, ends)


def threads_against_one(markets, codes):
    calls_per_thread = 8

    def run(threads, m, c):
        def work():
            for _ in range(calls_per_thread):
                tt.is_typed_stock(1085, m, c)
                tt.trade_min_unit(m, c, tt.OPT_SELL)
        pool = [threading.Thread(target=work) for _ in range(threads)]
        start = time.perf_counter()
        for thread in pool:
            thread.start()
        for thread in pool:
            thread.join()
        return (threads * calls_per_thread * 2 * markets.size) / (time.perf_counter() - start)

    print("\n| threads calling is_typed_stock and trade_min_unit on 200,000 instruments | rows a second | "
          "throughput against one thread |")
    print("|---|---|---|")
    for label, m, c in (("numpy str (U) columns", markets, codes), ("lists", markets.tolist(), codes.tolist())):
        one = max(run(1, m, c) for _ in range(3))
        four = max(run(4, m, c) for _ in range(3))
        print(f"| 1, {label} | {one / 1e6:.2f} M | 1.00x |")
        print(f"| 4, {label} | {four / 1e6:.2f} M | {four / one:.2f}x |")


def main():
    markets, codes = universe(INSTRUMENTS)
    tt.is_sh_market("SH")  # loads the bundled data
    vectorised_against_loop(markets, codes)
    per_row_against_cpp(markets, codes)
    against_numpy()
    threads_against_one(markets, codes)


if __name__ == "__main__":
    main()
