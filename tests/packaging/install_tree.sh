#!/usr/bin/env bash
# install_tree.sh BUILD_DIR: installs the build into a temporary prefix and checks the result:
# exactly the files of installed_files.txt, valid desktop and AppStream data, an Exec line that
# starts the installed program, a manual page that covers its options, and a program that finds
# its data files in PREFIX/share/vix.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
status=0
fail() { echo "install_tree: $*"; status=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u --label expected --label installed <(grep -v '^#' "$here/installed_files.txt") \
  <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) || fail "file list differs"
for program in bin/vix bin/autodisc; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done
desktop-file-validate "$prefix/share/applications/vix.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$prefix/share/metainfo/cz.vix.Vix.metainfo.xml" >/dev/null ||
  fail "AppStream data invalid"

# The entry's Exec line names a program that PATH=PREFIX/bin finds: the installed vix.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/vix.desktop")
program=$(PATH="$prefix/bin" command -v "${exec_line%% *}" || true)
[ "$program" = "$prefix/bin/vix" ] || fail "Exec=$exec_line does not start $prefix/bin/vix"

# It runs with no display, and its manual page names every option its --help lists.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/vix" --help) || fail "vix --help failed"
for option in $(grep -oE -- '--[a-z]+' <<<"$help" | sort -u); do
  grep -qF -- "${option//-/\\-}" "$prefix/share/man/man1/vix.1" || fail "vix.1 lacks $option"
done

# Started from there, with no copy of the data beside it, the program finds its help (quitting
# closes the help viewer) and hands its documentation from share/vix to the text viewer.
printf 'command 101\nquit\n' >"$work/script.vix"
transcript=$(cd "$work" && HOME="$work" XDG_CONFIG_HOME="$work/.config" \
  "$prefix/bin/vix" --batch "$work/script.vix" </dev/null 2>&1) || fail "batch run failed"
grep -qxF "launch \"NOTEPAD.EXE $prefix/share/vix/vix_doc.txt\" \"$work\"" <<<"$transcript" ||
  fail "documentation not found in share/vix: $transcript"
grep -qx "help quit" <<<"$transcript" || fail "help file not found: $transcript"
exit $status
