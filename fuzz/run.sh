#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang) and runs each for a while,
# seeded with its checked-in corpus fuzz/corpus/<target>/ and the bundled
# sample data, then prints each target's executions.
#
# Usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]
#   FUZZ_PARALLEL=N  runs N targets at once (default 1), each as one process
#   FUZZ_MERGE=1     afterwards minimises the run's inputs into fuzz/corpus/
# clang and its sanitizer runtimes come with ./dev.sh's packages. A crashing
# input is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
parallel=${FUZZ_PARALLEL:-1}

# One line per target: its name, then any files that seed it beside its corpus.
# The bundled calendar seeds no target: its 50 KB would make every run of the
# calendar target slow, and that target's corpus holds calendars of every shape.
seed_table='
fuzz_code_tests
fuzz_stock_type_rules    data/stocktypes.csv
fuzz_stock_types
fuzz_instrument_csv      data/instruments.csv
fuzz_csv_reader
fuzz_trade_calendar
fuzz_calendar_load
fuzz_date_text
fuzz_data_center_dates
fuzz_venues
fuzz_bson_json
fuzz_lua_chunk           examples/record.lua
fuzz_record_conversions
fuzz_record_forms
fuzz_conv_keyword
'

cmake --preset fuzz -DTTSERVICE_WERROR="${TTSERVICE_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

declare -A seeds=()
targets=()
while read -r target files; do
  [ -n "$target" ] || continue
  targets+=("$target")
  seeds[$target]=$files
done <<<"$seed_table"
[ $# -eq 0 ] || targets=("$@")

# Runs one target; its log ends with libFuzzer's "Done N runs in S second(s)".
fuzz_one() {
  local target=$1 corpus="$work/$1"
  mkdir -p "$corpus" "fuzz/corpus/$target"
  for file in ${seeds[$target]:-}; do cp "$file" "$corpus/"; done
  # New inputs go to the first folder (the run's own); the corpus is only read.
  TMPDIR="$work" "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/$target-" "$corpus" "fuzz/corpus/$target" >"$work/$target.log" 2>&1
}

# Replaces the target's corpus by a minimal set of inputs that reaches every
# code edge that it and the run's finds reach (edges only, not hit counts:
# that keeps the set small).
merge_one() {
  local target=$1 merged="$work/$1.merged"
  mkdir -p "$merged"
  TMPDIR="$work" "build/fuzz/fuzz/$target" -merge=1 -use_counters=0 -use_value_profile=0 \
    "$merged" "fuzz/corpus/$target" "$work/$target" \
    >"$work/$target.merge.log" 2>&1
  rm -rf "fuzz/corpus/$target"
  mv "$merged" "fuzz/corpus/$target"
}

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $parallel at a time"
declare -A pids=()
failed=()
wait_for_one() {
  local done_pid target
  wait -n -p done_pid || true
  for target in "${!pids[@]}"; do
    [ "${pids[$target]}" = "$done_pid" ] || continue
    unset "pids[$target]"
    wait "$done_pid" || failed+=("$target")
  done
}
for target in "${targets[@]}"; do
  while [ ${#pids[@]} -ge "$parallel" ]; do wait_for_one; done
  fuzz_one "$target" &
  pids[$target]=$!
done
while [ ${#pids[@]} -gt 0 ]; do wait_for_one; done

printf '\n%-26s %14s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
  summary=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$work/$target.log" | tail -n 1 || true)
  runs=$(echo "$summary" | awk '{print $2}')
  took=$(echo "$summary" | awk '{print $5}')
  result=ok
  if [[ " ${failed[*]} " == *" $target "* ]]; then result="FAILED (see below)"; fi
  printf '%-26s %14s %8s  %s\n' "$target" "${runs:--}" "${took:--}" "$result"
done

if [ "${FUZZ_MERGE:-0}" = 1 ]; then
  for target in "${targets[@]}"; do
    if [[ " ${failed[*]} " != *" $target "* ]]; then merge_one "$target"; fi
  done
  echo "merged the inputs of the targets that passed into fuzz/corpus/"
fi

for target in "${failed[@]}"; do
  echo
  echo "== $target failed:"
  tail -n 40 "$work/$target.log"
done
[ ${#failed[@]} -eq 0 ]
