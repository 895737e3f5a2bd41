#!/usr/bin/env bash
# Installs the Python wheel into a fresh virtual environment of Debian's
# python3 (numpy and pandas from Debian, --system-site-packages) with
# pip install --no-index, and from a folder with no source tree in reach
# checks that it answers as the Debian package's Python package does.
#   tools/package/check_wheel.sh [PACKAGE_DIR]   (default build/packages)
set -euo pipefail
cd "$(dirname "$0")/../.."
packages=$(cd "${1:-build/packages}" && pwd)
fail() { echo "check_wheel: $*" >&2; exit 1; }

shopt -s nullglob
wheels=("$packages"/ttservice-*.whl)
python_debs=("$packages"/python3-ttservice_*.deb)
[ ${#wheels[@]} -eq 1 ] || fail "expected one ttservice wheel in $packages, found ${#wheels[@]}"
[ ${#python_debs[@]} -eq 1 ] || fail "no python3-ttservice package in $packages"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/python" -m pip install --no-index -q "${wheels[0]}"
shown=$("$work/venv/bin/python" -m pip show ttservice)
echo "pip show ttservice:"
grep -E '^(Name|Version|License|Requires|Location):' <<<"$shown"
version=$(sed -nE 's/^project\(ttservice VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
grep -qx "Version: $version" <<<"$shown" || fail "the wheel is not version $version"
grep -qx "Requires: numpy, pandas" <<<"$shown" || fail "the wheel does not name numpy and pandas"

# The Debian package's files, unpacked as dpkg would lay them out: its module
# finds the libraries and the data through its relative run path and folder.
for deb in "$packages"/python3-ttservice_*.deb "$packages"/libttbase[0-9]*_*.deb "$packages"/ttservice-data_*.deb; do
  dpkg-deb -x "$deb" "$work/debian"
done

mkdir "$work/elsewhere"
cp tools/package/answers.py "$work/elsewhere/"
cd "$work/elsewhere"
wheel_python=("$work/venv/bin/python")
debian_python=(env PYTHONPATH="$work/debian/usr/lib/python3/dist-packages" /usr/bin/python3)

# Where a package was imported from and which data it answers from: both
# inside the folder given, none of them in the source tree.
check_inside() {
  local label=$1 inside=$2
  shift 2
  local where
  where=$("$@" -c 'import ttservice, ttservice._data as d; print(ttservice.__file__); print(d.bundled_data_folder())')
  echo "$label: package $(sed -n 1p <<<"$where"), data $(sed -n 2p <<<"$where")"
  while IFS= read -r path; do
    case "$path" in
      "$inside"/*) ;;
      *) fail "$label: $path is outside $inside" ;;
    esac
  done <<<"$where"
}
check_inside wheel "$work/venv" "${wheel_python[@]}"
check_inside "Debian package" "$work/debian" "${debian_python[@]}"

module=$(find "$work/venv" -name '_ttservice*.so')
echo "run path of $(basename "$module"): $(readelf -d "$module" | sed -nE 's/.*(RUNPATH|RPATH).*\[(.*)\]/\2/p')"
if ldd "$module" | grep -E 'not found|libtt' | grep -v "$work/venv/"; then
  fail "the wheel's module loads libraries from outside the wheel"
fi

"${wheel_python[@]}" answers.py >"$work/wheel.txt"
"${debian_python[@]}" answers.py >"$work/debian.txt"
diff -u "$work/debian.txt" "$work/wheel.txt" || fail "the wheel answers otherwise than the Debian package"
cat "$work/wheel.txt"
echo "wheel: $(wc -l <"$work/wheel.txt") answers, the same as the Debian package's"
