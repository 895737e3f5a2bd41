#!/usr/bin/python3
"""Side-by-side timings of the Python module, run by hand on a release build:

    cmake --preset release && cmake --build --preset release -j4 --target ttservice_python
    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/compare.py

1. a vectorised call against a Python loop of scalar calls, 200,000 instruments;
2. advance_trade_date and count_trade_dates against numpy.busday_offset and
   numpy.busday_count given the same holidays, 1,000,000 dates, answers checked equal;
3. four threads calling vectorised functions against one.
Each time is the best of a few runs; ratios are of times taken in this run.
"""

import threading
import time

import numpy as np

import ttservice as tt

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


def against_numpy():
    rng = np.random.default_rng(2)
    holidays = tt.holidays("1991-01-01", "2026-12-31")
    trade_days = tt.trade_dates("2000-01-01", "2025-12-31")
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


def threads_against_one(markets, codes):
    calls_per_thread = 8

    def work():
        for _ in range(calls_per_thread):
            tt.is_typed_stock(1085, markets, codes)
            tt.trade_min_unit(markets, codes, tt.OPT_SELL)

    def run(threads):
        pool = [threading.Thread(target=work) for _ in range(threads)]
        start = time.perf_counter()
        for thread in pool:
            thread.start()
        for thread in pool:
            thread.join()
        return (threads * calls_per_thread * 2 * markets.size) / (time.perf_counter() - start)

    one = max(run(1) for _ in range(3))
    four = max(run(4) for _ in range(3))
    print("\n| threads calling is_typed_stock and trade_min_unit on 200,000 instruments | rows a second | "
          "throughput against one thread |")
    print("|---|---|---|")
    print(f"| 1 | {one / 1e6:.2f} M | 1.00x |")
    print(f"| 4 | {four / 1e6:.2f} M | {four / one:.2f}x |")


def main():
    markets, codes = universe(INSTRUMENTS)
    tt.is_sh_market("SH")  # loads the bundled data
    vectorised_against_loop(markets, codes)
    against_numpy()
    threads_against_one(markets, codes)


if __name__ == "__main__":
    main()
