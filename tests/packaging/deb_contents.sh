#!/usr/bin/env bash
# deb_contents.sh BUILD_DIR: builds the Debian package with CPack and checks it: the files of
# installed_files.txt below /usr, nothing else, and the run-time packages in Depends.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
fail() { echo "deb_contents: $*"; status=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
debs=("$out"/vix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "no single vix_*.deb in ${debs[*]}"; exit 1; }
deb=${debs[0]}

diff -u --label expected --label packaged <(grep -v '^#' "$here/installed_files.txt" | sed 's|^|usr/|') \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "file list differs"

# Shared libraries found by dpkg-shlibdeps, and what Qt and the program load or start at run
# time without linking to it.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins \
    fonts-dejavu-core qt6-translations-l10n xdg-utils; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = vix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
exit $status
