#!/usr/bin/env bash
# 5,000 instruments through one `ttbase classify --input` against 5,000
# single `ttbase classify` runs: checks that the answers agree, then times
# both, one after the other, with the shell's own clock.
#   batch_vs_single.sh [TTBASE [COUNT]]      (default build/release/tools/ttbase/ttbase, 5000)
# `instruments FILE COUNT` and `singles FILE` are the two sides on their own,
# for a timer that runs commands side by side.
set -euo pipefail
cd "$(dirname "$0")/../../.."
TTBASE=${TTBASE:-build/release/tools/ttbase/ttbase}
NOW=20240927

# COUNT instruments of the bundled registry's kinds: Shanghai and Shenzhen
# shares (a tenth of them named ST), Shanghai convertibles and the repos.
instruments() {
  local file=$1 count=$2
  awk -v count="$count" 'BEGIN {
    print "market,code,name"
    for (i = 0; i < count; i++) {
      kind = i % 10
      if (kind < 4)       printf "SH,%06d,%s share %d\n", 600000 + i, (i % 20 == 0 ? "ST" : "Sample"), i
      else if (kind < 8)  printf "SZ,%06d,%s share %d\n", i, (i % 20 == 4 ? "*ST" : "Shenzhen"), i
      else if (kind == 8) printf "SH,%06d,Convertible %d\n", 113000 + i % 1000, i
      else                printf "SH,%06d,Repo %d\n", 204001 + i % 7, i
    }
  }' > "$file"
}

# One tool process per instrument, as a shell loop over the file would do.
singles() {
  local file=$1
  tail -n +2 "$file" | while IFS=, read -r market code name; do
    "$TTBASE" --now "$NOW" classify "$market" "$code" "$name" --json
  done
}

batch() { "$TTBASE" --now "$NOW" classify --input "$1" --format jsonl; }

case "${1:-}" in
  instruments) instruments "$2" "$3"; exit ;;
  singles) singles "$2"; exit ;;
esac
[ $# -ge 1 ] && TTBASE=$1
COUNT=${2:-5000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
instruments "$work/instruments.csv" "$COUNT"

start=$(date +%s.%N)
batch "$work/instruments.csv" > "$work/batch.jsonl"
middle=$(date +%s.%N)
singles "$work/instruments.csv" > "$work/singles.json"
end=$(date +%s.%N)

# Every line of the batch is one JSON object equal to its single run's answer.
if command -v python3 >/dev/null; then
  python3 - "$work/batch.jsonl" "$work/singles.json" <<'PY'
import json, sys
batch = [json.loads(line) for line in open(sys.argv[1])]
decoder, text, singles, at = json.JSONDecoder(), open(sys.argv[2]).read(), [], 0
while text[at:].strip():
    value, at = decoder.raw_decode(text, at + len(text[at:]) - len(text[at:].lstrip()))
    singles.append(value)
assert len(batch) == len(singles), (len(batch), len(singles))
assert batch == singles, "answers differ"
print(f"{len(batch)} answers agree")
PY
fi
awk -v a="$start" -v b="$middle" -v c="$end" -v n="$COUNT" 'BEGIN {
  printf "%d instruments: one --input run %.2f s, %d single runs %.2f s, %.0fx\n", n, b - a, n, c - b, (c - b) / (b - a)
}'
