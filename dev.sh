#!/usr/bin/env bash
# Set-up commands of the project.
#   ./dev.sh demo   install what is missing, build, and show the ttbase tool at work
#   ./dev.sh test   install what is missing, build, and run every test
#   ./dev.sh package  install what is missing, build the package preset, make
#                     the Debian packages and the Python wheel in build/packages
# PRESET=asan ./dev.sh test runs the suites under another CMake preset.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libboost-dev libboost-thread-dev libboost-date-time-dev
  liblua5.1-0-dev lua5.1 libbson-dev
  dpkg-dev xz-utils debian-archive-keyring
  libcli11-dev nlohmann-json3-dev libedit-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libquantlib0-dev
  python3 pybind11-dev python3-dev python3-numpy python3-pandas python3-pytest python3-mypy tzdata
  clang libclang-rt-14-dev
  clang-format clang-tidy
  file lintian debootstrap python3-pip python3-venv python3-setuptools python3-wheel
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# luabind is built from Debian's own source package, against Lua 5.1 (the
# binary package is built against 5.2). The source is fetched once into the
# build tree, shared by every preset, with a private source list and package
# index: the machine's own apt configuration and lists stay untouched. apt
# checks the index's signature and every file's hash; dpkg-source -x applies
# Debian's patches.
LUABIND_CACHE=build/_luabind
LUABIND_SUITE="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main"

fetch_luabind() {
  local cache=$LUABIND_CACHE
  [ -f "$cache/src/CMakeLists.txt" ] && return 0
  local tool
  for tool in apt-get dpkg-source xz; do
    command -v "$tool" >/dev/null || { echo "dev.sh: cannot fetch luabind's source: $tool is missing" >&2; exit 1; }
  done
  rm -rf "$cache/apt" "$cache/download" "$cache/src.partial"
  mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial" "$cache/download"
  echo "$LUABIND_SUITE" >"$cache/apt/sources.list"
  local apt=(apt-get -q
    -o Dir::Etc::SourceList="$PWD/$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$PWD/$cache/apt/lists" -o Dir::Cache="$PWD/$cache/apt/cache")
  local log="$PWD/$cache/fetch.log"
  echo "Fetching Debian's luabind source into $cache"
  if ! "${apt[@]}" update --error-on=any >"$log" 2>&1; then
    echo "dev.sh: cannot fetch luabind's source: apt-get update of Debian's bookworm sources failed (no network?), see $log" >&2
    exit 1
  fi
  if ! (cd "$cache/download" && "${apt[@]}" source --download-only luabind) >>"$log" 2>&1; then
    echo "dev.sh: cannot fetch luabind's source: apt-get source luabind failed, see $log" >&2
    exit 1
  fi
  if ! dpkg-source -x "$cache"/download/luabind_*.dsc "$cache/src.partial" >>"$log" 2>&1; then
    echo "dev.sh: cannot unpack luabind's source: dpkg-source -x failed, see $log" >&2
    exit 1
  fi
  mv "$cache/src.partial" "$cache/src"
}

PRESET=${PRESET:-dev}
JOBS=${JOBS:-$(nproc)}
# TTSERVICE_WERROR=ON (CI sets it) makes every compiler warning an error; it
# is passed on each configure, so unsetting it turns the errors off again.
CONFIGURE=(cmake --preset "$PRESET" -DTTSERVICE_WERROR="${TTSERVICE_WERROR:-OFF}")

build() {
  "${CONFIGURE[@]}" >/dev/null
  cmake --build --preset "$PRESET" -j "$JOBS"
}

run_tests() {
  if [ "$PRESET" = tsan ]; then
    # The thread sanitizer cannot map its shadow memory under the high address
    # randomisation of some kernels; the suites run with it turned off.
    setarch "$(uname -m)" -R ctest --preset "$PRESET"
  else
    ctest --preset "$PRESET"
  fi
}

# The demo needs the tool alone (and the libraries it links): not the tests
# and the benchmarks.
build_demo() {
  "${CONFIGURE[@]}" >/dev/null
  cmake --build --preset "$PRESET" -j "$JOBS" --target ttbase_tool
}

run_demo() {
  local bin="build/$PRESET/tools/ttbase/ttbase"
  local show
  show() { printf '\n$ ttbase %s\n' "$*"; "$bin" "$@"; }
  # Friday 27 September 2024, the last Friday before the National Day closure:
  # a 1-day repo done that day is repaid only after the holiday, and every
  # date-dependent answer stays the same whenever the demo runs.
  local now=(--now 20240927)
  show --version
  show terminal
  show "${now[@]}" classify SH 600000           # a Shanghai share
  show "${now[@]}" classify SZ 000X01           # an invented ST share: its name starts with "ST"
  show "${now[@]}" classify SH 113050           # a convertible bond
  show "${now[@]}" classify SH 204001           # a 1-day repo across the holiday
  show "${now[@]}" classify SHFE cu2403C70000   # a futures option
  show "${now[@]}" classify SHGE 'Au(T+D)'      # a gold deferred contract
  show "${now[@]}" is 1011 SZ 000X01
  printf '\n$ ttbase types | head -4\n'
  "$bin" types | sed -n 1,4p
  show "${now[@]}" units SZ 127045 --op 30
  show "${now[@]}" units SH 600000 --json
  show opname 18 19 30 31
  show overdue SH 204001 20240926 20240927 20240928   # the Saturday warns: no trade date
  show calendar month 202410                          # the National Day closure, marked
  show calendar next 20240927 3
  show calendar count 20240101 20241231
  printf '\n$ printf "market,code\\nSH,600000\\nSZ,131810\\n" | ttbase --now 20240927 classify --input - --format csv\n'
  printf 'market,code\nSH,600000\nSZ,131810\n' | "$bin" "${now[@]}" classify --input - --format csv
  show lua examples/record.lua P042
  show "${now[@]}" lua examples/strategy.lua          # a strategy script asking the market rules
}

# The Debian packages (CPack, from the package preset: the release build for
# /usr) and the Python wheel, into build/packages; lintian must find no error.
PACKAGE_DIR=build/packages

# CPack gives a package of shared libraries postinst and postrm scripts that
# only call ldconfig; the package's ldconfig trigger does that already.
without_ldconfig_scripts() {
  local from=$1 to=$2 tree
  tree=$(mktemp -d)
  dpkg-deb -R "$from" "$tree"
  local script
  for script in postinst postrm; do
    if [ -f "$tree/DEBIAN/$script" ] && grep -qx 'activate-noawait ldconfig' "$tree/DEBIAN/triggers" 2>/dev/null &&
      ! grep -vqE '^(#!/bin/sh|set -e|if \[ "\$1" = "[a-z]+" \]; then|[[:space:]]*ldconfig|fi|)$' "$tree/DEBIAN/$script"; then
      rm "$tree/DEBIAN/$script"
    fi
  done
  dpkg-deb --root-owner-group -b "$tree" "$to" >/dev/null
  rm -rf "$tree"
}

make_packages() {
  cmake --preset package -DTTSERVICE_WERROR="${TTSERVICE_WERROR:-OFF}" >/dev/null
  cmake --build --preset package -j "$JOBS"
  rm -rf "$PACKAGE_DIR" build/package/cpack
  mkdir -p "$PACKAGE_DIR"
  cpack --config build/package/CPackConfig.cmake -B build/package/cpack >/dev/null
  local deb
  for deb in build/package/cpack/*.deb; do
    without_ldconfig_scripts "$deb" "$PACKAGE_DIR/$(basename "$deb")"
  done
  JOBS=$JOBS /usr/bin/python3 -m pip wheel . --no-build-isolation --no-deps --no-index -q -w "$PACKAGE_DIR"
  echo "lintian:"
  lintian --fail-on error --tag-display-limit 0 "$PACKAGE_DIR"/*.deb || {
    echo "dev.sh: lintian reports errors in the Debian packages" >&2
    exit 1
  }
  echo "Packages in $PACKAGE_DIR:"
  (cd "$PACKAGE_DIR" && ls -1 ./*.deb ./*.whl)
}

case "${1:-}" in
  demo) install_missing; fetch_luabind; build_demo; run_demo ;;
  test) install_missing; fetch_luabind; build; run_tests ;;
  package) install_missing; fetch_luabind; make_packages ;;
  luabind) fetch_luabind ;;   # what a fresh "cmake --preset" runs by itself
  *) echo "usage: $0 demo|test|package" >&2; exit 2 ;;
esac
