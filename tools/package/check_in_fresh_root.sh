#!/usr/bin/env bash
# Installs the Debian packages into a minimal Debian 12 root, as a user would
# (apt-get install ./*.deb, apt resolving every dependency from the archive),
# asks the installed tool, Lua module, Python package and -dev package for
# answers there, then purges them and shows that none of their files is left.
#   tools/package/check_in_fresh_root.sh [PACKAGE_DIR]   (default build/packages)
#   tools/package/check_in_fresh_root.sh --prepare       only make the root
# The root is a cache of the machine (TTSERVICE_CI_ROOT, by default
# /var/cache/ttservice-ci-root): made once with debootstrap from the archive
# this machine's apt uses, in a temporary folder moved into place only when
# complete, and reused by later runs. Needs root (debootstrap, chroot).
set -euo pipefail
cd "$(dirname "$0")/../.."

ROOT=${TTSERVICE_CI_ROOT:-/var/cache/ttservice-ci-root}
SUITE=bookworm
# Build tools of the test itself (the consumer example is compiled in the
# root); the packages' own dependencies come only from apt-get install.
TEST_TOOLS=(g++ cmake pkg-config ninja-build)
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg

fail() { echo "check_in_fresh_root: $*" >&2; exit 1; }

case "$ROOT" in
  /*/*) ;;
  *) fail "TTSERVICE_CI_ROOT must be a folder below /, not '$ROOT'" ;;
esac

# Removes a root, or a half-made one, unless something is mounted inside it
# (removing through a mount would reach into the machine's own files).
remove_root() {
  local tree=$1
  if awk -v tree="$tree/" 'index($5 "/", tree) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    fail "something is mounted inside $tree: unmount it first"
  fi
  rm -rf "$tree"
}

# Runs a command inside the root with its own /proc and the machine's
# terminals (apt logs through one), in a private mount namespace: nothing
# stays mounted when it ends, however it ends.
in_root() {
  local root=$1
  shift
  unshare --mount --propagation private -- \
    sh -c 'mount -t proc proc "$0/proc" && mount --bind /dev/pts "$0/dev/pts" && exec chroot "$0" "$@"' \
    "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# The archive and suites this machine's apt reads (Debian's, as configured).
machine_sources() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' | sort -u
}

make_root() {
  local sources mirror partial=$ROOT.partial
  sources=$(machine_sources | grep -E "[[:space:]]$SUITE(-updates|-security)?$" || true)
  mirror=$(awk -v suite="$SUITE" '$2 == suite { print $1; exit }' <<<"$sources")
  [ -n "$mirror" ] || fail "this machine's apt reads no $SUITE archive to make the root from"
  echo "Making the Debian $SUITE root in $ROOT (debootstrap from $mirror)"
  remove_root "$partial"
  mkdir -p "$(dirname "$ROOT")"
  # In a mount namespace of its own: what debootstrap mounts in the root
  # goes away with it, even when it is stopped halfway.
  unshare --mount --propagation private -- debootstrap --variant=minbase "$SUITE" "$partial" "$mirror" >"$partial.log" 2>&1 ||
    fail "debootstrap failed, see $partial.log"
  awk -v key="$KEYRING" '{ print "deb [signed-by=" key "] " $1 " " $2 " main" }' <<<"$sources" \
    >"$partial/etc/apt/sources.list"
  in_root "$partial" apt-get update -qq
  in_root "$partial" apt-get install -y -qq --no-install-recommends "${TEST_TOOLS[@]}" >>"$partial.log" 2>&1 ||
    fail "installing the test's build tools in the root failed, see $partial.log"
  touch "$partial/.ttservice-root-complete"
  mv "$partial" "$ROOT"
  rm -f "$partial.log"
}

ensure_root() {
  [ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap and chroot)"
  if [ -f "$ROOT/.ttservice-root-complete" ]; then
    echo "Reusing the Debian $SUITE root in $ROOT"
  else
    remove_root "$ROOT"
    make_root
  fi
}

if [ "${1:-}" = --prepare ]; then
  ensure_root
  exit 0
fi

packages=${1:-build/packages}
ls "$packages"/*.deb >/dev/null 2>&1 || fail "no Debian packages in $packages (./dev.sh package makes them)"
ensure_root
work=/tmp/ttservice-check
rm -rf "${ROOT:?}$work"
mkdir -p "$ROOT$work/debs"
cp "$packages"/*.deb "$ROOT$work/debs/"
cp -r examples/consumer "$ROOT$work/consumer"
cp tools/package/fresh_root_steps.sh "$ROOT$work/"
status=0
in_root "$ROOT" bash "$work/fresh_root_steps.sh" || status=$?
rm -rf "${ROOT:?}$work"
[ $status -eq 0 ] || fail "the packages failed in the Debian $SUITE root"
echo "fresh root: the packages installed, answered and left nothing behind"
