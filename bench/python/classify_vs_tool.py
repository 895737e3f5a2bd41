#!/usr/bin/python3
"""Python's classify against the tool's `classify --input` on the same records,
run by hand on a release build:

    cmake --preset release && cmake --build --preset release -j4
    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/classify_vs_tool.py [ROWS]

The records are those of tools/ttbase/bench/batch_vs_single.sh (Shanghai and
Shenzhen shares, a tenth named ST, convertibles and repos), 500,000 by
default. Both sides answer every record, over the bundled data; each time is
the best of three runs, taken in turn, and the ratio is of times of this run.
TTBASE names the tool (default build/release/tools/ttbase/ttbase).
"""

import os
import subprocess
import sys
import tempfile
import time
import warnings

import pandas as pd

import ttservice as tt

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TTBASE = os.environ.get("TTBASE", os.path.join(ROOT, "build", "release", "tools", "ttbase", "ttbase"))


def records(count):
    rows = []
    for i in range(count):
        kind = i % 10
        if kind < 4:
            rows.append(("SH", f"{600000 + i:06d}", ("ST" if i % 20 == 0 else "Sample") + f" share {i}"))
        elif kind < 8:
            rows.append(("SZ", f"{i:06d}", ("*ST" if i % 20 == 4 else "Shenzhen") + f" share {i}"))
        elif kind == 8:
            rows.append(("SH", f"{113000 + i % 1000:06d}", f"Convertible {i}"))
        else:
            rows.append(("SH", f"{204001 + i % 7:06d}", f"Repo {i}"))
    return pd.DataFrame(rows, columns=["market", "code", "name"])


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 500_000
    frame = records(count)
    warnings.simplefilter("ignore")  # today's occupation days may rest on provisional days: said once is enough
    tt.is_sh_market("SH")  # loads the bundled data
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "records.csv")
        frame.to_csv(path, index=False)

        def tool():
            subprocess.run([TTBASE, "classify", "--input", path, "--format", "tsv"], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        python, native = float("inf"), float("inf")
        for _ in range(3):
            python = min(python, timed(lambda: tt.classify(frame)))
            native = min(native, timed(tool))
    print(f"| {count:,} records | Python classify | ttbase classify --input | time ratio |")
    print("|---|---|---|---|")
    print(f"| per record | {python / count * 1e6:.1f} µs | {native / count * 1e6:.1f} µs | {python / native:.2f}x |")


if __name__ == "__main__":
    main()
