#!/usr/bin/env bash
# Runs inside the Debian root (check_in_fresh_root.sh copies it there with the
# packages in debs/ and the consumer example in consumer/ beside it): installs
# the packages as a user would, asks each of them, purges them and fails when
# a file of theirs is left.
set -euo pipefail
cd "$(dirname "$0")"
here=$PWD

step() { printf '\n== %s (at %d s)\n' "$*" "$SECONDS"; }
expect() {
  local what=$1 want=$2 got=$3
  echo "$what: $got"
  [ "$got" = "$want" ] || { echo "fresh root: $what answered '$got', not '$want'" >&2; exit 1; }
}

# The root is a throw-away copy: dpkg need not wait for each file to reach
# the disk.
apt_get() { apt-get -o Dpkg::Options::=--force-unsafe-io "$@"; }

mapfile -t packages < <(for deb in debs/*.deb; do dpkg-deb -f "$deb" Package; done)

# A run stopped halfway leaves its packages installed: start from none.
mapfile -t stale < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
  awk '$1 != "not-installed" { print $2 }')
if [ ${#stale[@]} -gt 0 ]; then
  step "Purging what an earlier run left: ${stale[*]}"
  apt_get purge -y -qq "${stale[@]}" >/dev/null
fi

step "apt-get install ./debs/*.deb"
apt-get update -qq
if ! apt_get install -y -q ./debs/*.deb >"$here/install.log" 2>&1; then
  cat "$here/install.log" >&2
  exit 1
fi
echo "apt set up $(grep -c '^Setting up' "$here/install.log") packages:"
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}\n' "$p"
done
# Every path the packages own, read before they go.
dpkg -L "${packages[@]}" | grep -vx "/." | sort -u >"$here/owned.txt"

step "ttbase classify SH 600000"
ttbase classify SH 600000
step "ttbase calendar info"
ttbase calendar info

step "lua5.1 and python3, with no LUA_CPATH nor PYTHONPATH"
unset LUA_CPATH LUA_PATH PYTHONPATH
expect 'lua5.1 require("ttservice").getTradeMinUnit("SH","688981",OPT_BUY)' 200 \
  "$(lua5.1 -e 'print(require("ttservice").getTradeMinUnit("SH","688981", require("ttservice").OPT_BUY))')"
expect 'python3 ttservice.trade_min_unit("SH","688981",OPT_BUY)' 200 \
  "$(cd / && python3 -c 'import ttservice as t; print(t.trade_min_unit("SH", "688981", t.OPT_BUY))')"

step "The consumer example against the -dev package: CMake package"
cmake -S consumer -B consumer-build -G Ninja >/dev/null
cmake --build consumer-build
consumer-build/consumer
consumer-build/answers

step "The consumer example against the -dev package: pkg-config"
datadir=$(pkg-config --variable=datadir ttservice)
echo "pkg-config --variable=datadir ttservice: $datadir"
c++ -std=c++17 consumer/main.cpp -o consumer-pc $(pkg-config --cflags --libs ttservice)
./consumer-pc
c++ -std=c++17 consumer/answers.cpp -o answers-pc -DANSWERS_DATA_DIR="\"$datadir\"" \
  $(pkg-config --cflags --libs ttservice)
./answers-pc >/dev/null && echo "answers-pc: answered from $datadir"

step "apt-get purge ${packages[*]}, then autoremove"
apt_get purge -y -qq "${packages[@]}" >/dev/null
apt_get autoremove --purge -y -qq >/dev/null
# What stays of the owned paths: folders that other packages own too (such
# as /usr/lib/python3/dist-packages) are theirs; anything else is left over.
left=()
kept=0
while IFS= read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
    kept=$((kept + 1))
  else
    left+=("$path")
  fi
done <"$here/owned.txt"
echo "paths the packages owned: $(wc -l <"$here/owned.txt"); after the purge: $kept folders that other packages own, ${#left[@]} left over"
echo "steps in the root took $SECONDS s"
if [ ${#left[@]} -gt 0 ]; then
  printf 'left over: %s\n' "${left[@]}" >&2
  exit 1
fi
