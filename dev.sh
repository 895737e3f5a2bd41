#!/usr/bin/env bash
# Set-up commands of the project.
#   ./dev.sh demo   install what is missing, build, and show the ttbase tool at work
#   ./dev.sh test   install what is missing, build, and run every test
# PRESET=asan ./dev.sh test runs the suites under another CMake preset.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libboost-dev libboost-thread-dev libboost-date-time-dev
  liblua5.2-dev libluabind-dev libbson-dev
  libcli11-dev nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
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

PRESET=${PRESET:-dev}
JOBS=${JOBS:-$(nproc)}

build() {
  cmake --preset "$PRESET" >/dev/null
  cmake --build --preset "$PRESET" -j "$JOBS"
}

run_demo() {
  local bin="build/$PRESET/tools/ttbase/ttbase"
  local show
  show() { printf '\n$ ttbase %s\n' "$*"; "$bin" "$@"; }
  show terminal
}

case "${1:-}" in
  demo) install_missing; build; run_demo ;;
  test) install_missing; build; ctest --preset "$PRESET" ;;
  *) echo "usage: $0 demo|test" >&2; exit 2 ;;
esac
