#!/usr/bin/python3
"""trading_phase and is_trading_time against the best hand-written numpy, run by hand on a release build:

    cmake --preset release && cmake --build --preset release -j4 --target ttservice_python
    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/hours_vs_searchsorted.py

1,000,000 moments of one instrument (datetime64[s], Beijing's wall time), in
time order as a day of ticks or bars is held, and shuffled. The numpy side is
given the same session bounds, taken from ttservice.sessions over the
moments' span once (not timed): one numpy.searchsorted over the sorted edges
of the phases, then a take of the phase (or of its trading flag) that runs
from each edge. The answers are checked equal before timing. Each time is the
best of 9 runs; ratios are of times taken in this run.
"""

import time

import numpy as np

import ttservice as tt

MOMENTS = 1_000_000
INSTRUMENTS = [("SHFE", "cu2502"), ("SH", "600000")]
FIRST = np.datetime64("2024-01-02T00:00:00")
STEP = np.timedelta64(31, "s")  # 1e6 moments: 359 days


def best_time(run, repeat=9):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


def edges_of(market, code, first, last):
    """The phases' edges as Beijing wall datetime64[s], with the phase name and trading flag from each on.

    Each span's start opens its phase; its end opens closed time unless the
    next span starts there.
    """
    frame = tt.sessions(market, code, str(first.astype("datetime64[D]") - 7), str(last.astype("datetime64[D]") + 7))
    starts = frame["start"].dt.tz_localize(None).to_numpy().astype("datetime64[s]")
    ends = frame["end"].dt.tz_localize(None).to_numpy().astype("datetime64[s]")
    trading = (frame["accepts_orders"] | frame["matches_orders"]).to_numpy(dtype=bool)
    edges = np.concatenate([[np.datetime64("1970-01-01T00:00:00")], ends, starts])
    names = np.concatenate([["closed"] * (1 + ends.size), frame["phase"].to_numpy()]).astype(object)
    flags = np.concatenate([np.zeros(1 + ends.size, dtype=bool), trading])
    order = np.argsort(edges, kind="stable")  # where an end meets the next start, the start comes last
    edges, names, flags = edges[order], names[order], flags[order]
    last_of_each = np.append(edges[1:] != edges[:-1], True)
    return edges[last_of_each], names[last_of_each], flags[last_of_each]


def compare(market, code, moments, label):
    edges, names_after, trading_after = edges_of(market, code, moments.min(), moments.max())

    def numpy_phase():
        return names_after.take(np.searchsorted(edges, moments, side="right") - 1)

    def numpy_trading():
        return trading_after.take(np.searchsorted(edges, moments, side="right") - 1)
    assert np.array_equal(tt.trading_phase(market, code, moments), numpy_phase())
    assert np.array_equal(tt.is_trading_time(market, code, moments), numpy_trading())
    for name, ours, theirs in (("trading_phase", lambda: tt.trading_phase(market, code, moments), numpy_phase),
                               ("is_trading_time", lambda: tt.is_trading_time(market, code, moments),
                                numpy_trading)):
        a, b = best_time(ours), best_time(theirs)
        print(f"| {name}({market}, {code}, moments), {label} | {a * 1e3:.1f} ms | {b * 1e3:.1f} ms | {a / b:.3f}x |")


def main():
    moments = FIRST + STEP * np.arange(MOMENTS)
    shuffled = np.random.default_rng(3).permutation(moments)
    tt.is_sh_market("SH")  # loads the bundled data
    print("| 1,000,000 moments of one instrument | ttservice | numpy searchsorted over the same bounds | time ratio |")
    print("|---|---|---|---|")
    for market, code in INSTRUMENTS:
        compare(market, code, moments, "in time order")
        compare(market, code, shuffled, "shuffled")


if __name__ == "__main__":
    main()
