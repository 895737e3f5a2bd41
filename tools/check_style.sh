#!/usr/bin/env bash
# The project's checked habits: layout (.clang-format) and lint (.clang-tidy).
#   tools/check_style.sh format          re-format every tracked C and C++ file in place
#   tools/check_style.sh --check         exit 1, listing the files whose layout drifts
#   tools/check_style.sh tidy [BASE]     clang-tidy over the project's sources; exit 1 on any finding
#   tools/check_style.sh headers         compile every installed header on its own
#
# tidy reads build/$PRESET/compile_commands.json (PRESET defaults to dev: run
# ./dev.sh test first). With BASE (a commit, e.g. origin/main) it checks only
# the translation units that changed since BASE or include a header that did
# (all of them when a .clang-tidy or this script changed); without BASE it
# checks all of them.
# TIDY_JOBS (default 4) clang-tidy processes run at once. All 178 translation
# units take about 14 minutes on two cores, so CI passes the merge base.
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
CLANG_TIDY=${CLANG_TIDY:-clang-tidy-14}
PRESET=${PRESET:-dev}
TIDY_JOBS=${TIDY_JOBS:-4}

# Every tracked C and C++ file, NUL-separated.
tracked_sources() {
  git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp'
}

require_tool() {
  command -v "$1" >/dev/null || { echo "check_style.sh: $1 is missing (Debian package $2)" >&2; exit 1; }
}

format_all() {
  require_tool "$CLANG_FORMAT" clang-format
  tracked_sources | xargs -0 -r "$CLANG_FORMAT" -i --style=file
}

check_format() {
  require_tool "$CLANG_FORMAT" clang-format
  local drifting
  drifting=$(tracked_sources | xargs -0 -r -n 20 -P "$TIDY_JOBS" sh -c '
    for f; do "$0" --dry-run -Werror --style=file "$f" >/dev/null 2>&1 || echo "$f"; done' "$CLANG_FORMAT" | sort)
  if [ -n "$drifting" ]; then
    echo "check_style.sh: these files drift from .clang-format (tools/check_style.sh format fixes them):" >&2
    printf '  %s\n' $drifting >&2
    exit 1
  fi
  echo "check_style.sh: layout clean"
}

# The translation units of the compile database that belong to the project
# (not the luabind sources built inside the build tree), one a line.
database_sources() {
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$1" | grep "^$PWD/" | grep -v "^$PWD/build/" | sort -u
}

# Of the project's translation units, those a change since $1 may affect: the
# changed sources, and those that include a changed header (as the last build
# saw them, from ninja's dependency log). A change of .clang-tidy or of this
# script affects them all.
changed_sources() {
  local base=$1 all=$2 changed
  changed=$( (git diff --name-only "$base" -- . ; git ls-files --others --exclude-standard) | sort -u)
  if grep -qE '(^|/)\.clang-tidy$|^tools/check_style\.sh$' <<<"$changed"; then
    cat "$all"
    return
  fi
  # ninja -t deps prints each object's line, then its source and headers
  # indented by four spaces, the source first.
  local changed_paths
  changed_paths=$(sed "s|^|$PWD/|" <<<"$changed")
  ninja -C "build/$PRESET" -t deps | awk -v units="$all" -v changed="$changed_paths" '
    BEGIN {
      while ((getline line < units) > 0) unit[line] = 1
      n = split(changed, list, "\n"); for (i = 1; i <= n; i++) hit[list[i]] = 1
    }
    /^[^ ]/ { source = ""; next }
    /^    / {
      path = substr($0, 5)
      if (source == "") source = path
      if ((source in unit) && (path in hit)) selected[source] = 1
    }
    END { for (s in selected) print s }' | sort
}

tidy() {
  require_tool "$CLANG_TIDY" clang-tidy
  local database="build/$PRESET/compile_commands.json"
  [ -f "$database" ] || { echo "check_style.sh: $database is missing: run PRESET=$PRESET ./dev.sh test first" >&2; exit 1; }
  local all selected
  all=$(mktemp) selected=$(mktemp)
  trap 'rm -f "$all" "$selected"' RETURN
  database_sources "$database" >"$all"
  if [ $# -gt 0 ]; then changed_sources "$1" "$all" >"$selected"; else cp "$all" "$selected"; fi
  local count
  count=$(wc -l <"$selected")
  echo "check_style.sh: clang-tidy over $count of $(wc -l <"$all") translation units, $TIDY_JOBS at once"
  if [ "$count" -eq 0 ]; then echo "check_style.sh: clang-tidy clean"; return 0; fi
  # --quiet drops the count of suppressed system-header warnings; any finding
  # is an error (WarningsAsErrors in .clang-tidy), so xargs exits non-zero.
  if ! xargs -a "$selected" -r -n 1 -P "$TIDY_JOBS" "$CLANG_TIDY" -p "build/$PRESET" --quiet \
      2> >(grep -v ' warnings\? generated\.$' >&2); then
    echo "check_style.sh: clang-tidy findings above" >&2
    exit 1
  fi
  echo "check_style.sh: clang-tidy clean"
}

# The target ttservice_header_check (cmake/header_check.cmake) compiles one
# translation unit per installed header, holding that include alone.
headers() {
  [ -f "build/$PRESET/build.ninja" ] || { echo "check_style.sh: build/$PRESET is not configured: run PRESET=$PRESET ./dev.sh test first" >&2; exit 1; }
  cmake --build "build/$PRESET" --target ttservice_header_check -j "$TIDY_JOBS"
  echo "check_style.sh: every installed header compiles on its own"
}

case "${1:-}" in
  format) format_all ;;
  --check) check_format ;;
  tidy) shift; tidy "$@" ;;
  headers) headers ;;
  *) echo "usage: $0 format | --check | tidy [BASE] | headers" >&2; exit 2 ;;
esac
