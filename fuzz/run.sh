#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang) and runs each for a while,
# seeded with the bundled sample data. Usage: fuzz/run.sh [SECONDS_PER_TARGET]
# clang and its sanitizer runtimes come with ./dev.sh's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A seeds=(
  [fuzz_code_tests]=""
  [fuzz_stock_type_rules]="data/stocktypes.csv"
  [fuzz_instrument_csv]="data/instruments.csv"
  [fuzz_csv_reader]="fuzz/corpus/fuzz_csv_reader/*"
  [fuzz_trade_calendar]="data/calendar.txt"
  [fuzz_bson_json]=""
  [fuzz_lua_chunk]="examples/record.lua fuzz/corpus/fuzz_lua_chunk/*"
)
for target in "${!seeds[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  for file in ${seeds[$target]}; do cp "$file" "$corpus/"; done
  echo "fuzzing $target for ${seconds}s"
  if ! TMPDIR="$work" "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 "$corpus" \
      >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    echo "$target failed" >&2
    exit 1
  fi
  tail -n 1 "$work/$target.log"
done
