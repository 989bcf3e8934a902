#!/bin/bash
# Runs one end-to-end case: run_case.sh VIX DIR/NAME.vix
#
# The script runs as `VIX --batch NAME.vix [FILE]` in a fresh temporary
# directory, which is also the current directory, HOME and (under .config)
# XDG_CONFIG_HOME; standard input is /dev/null. Beside the script:
#   NAME.expected  the transcript, standard error appended after it; the
#                  temporary directory's path is written @TMP@, the
#                  directory of VIX (its data files) @BIN@. A first line
#                  "# exit N" expects exit status N instead of 0.
#   NAME.files/    (optional) copied into the temporary directory first.
#   NAME.arg       (optional) its first line is passed as FILE.
#   NAME.run2.vix, NAME.run3.vix ...  (optional) later runs of the program in
#                  the same directory, with the configuration the earlier runs
#                  left; each run's transcript follows a line "--- run N".
# On a mismatch prints a unified diff and exits 1.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 VIX SCRIPT.vix" >&2
  exit 2
fi
vix=$(realpath "$1")
script=$(realpath "$2")
case_dir=$(dirname "$script")
name=$(basename "$script" .vix)
expected_file="$case_dir/$name.expected"

if [ ! -f "$expected_file" ]; then
  echo "missing $expected_file" >&2
  exit 1
fi

work=$(mktemp -d)
results=$(mktemp -d)
trap 'rm -rf "$work" "$results"' EXIT
if [ -d "$case_dir/$name.files" ]; then
  cp -a "$case_dir/$name.files/." "$work/"
fi
args=(--batch "$script")
if [ -f "$case_dir/$name.arg" ]; then
  args+=("$(head -n 1 "$case_dir/$name.arg")")
fi

# A hung run fails with status 124 instead of blocking the test run.
run() {
  (cd "$work" && HOME="$work" XDG_CONFIG_HOME="$work/.config" timeout 120 "$vix" "$@" \
    </dev/null >>"$results/stdout" 2>>"$results/stderr")
}
run "${args[@]}"
status=$?
n=2
while [ -f "$case_dir/$name.run$n.vix" ]; do
  echo "--- run $n" >>"$results/stdout"
  run --batch "$case_dir/$name.run$n.vix"
  later=$?
  [ "$status" -eq 0 ] && status=$later
  n=$((n + 1))
done

# The path as given and as the file system resolves it (a symlinked /tmp).
real_work=$(cd "$work" && pwd -P)
bin_dir=$(dirname "$vix")
cat "$results/stdout" "$results/stderr" |
  awk -v a="$work" -v b="$real_work" -v c="$bin_dir" '{
      while ((i = index($0, a)) > 0) $0 = substr($0, 1, i - 1) "@TMP@" substr($0, i + length(a));
      while ((i = index($0, b)) > 0) $0 = substr($0, 1, i - 1) "@TMP@" substr($0, i + length(b));
      while ((i = index($0, c)) > 0) $0 = substr($0, 1, i - 1) "@BIN@" substr($0, i + length(c));
      print }' >"$results/actual"

expected_status=0
first_line=$(head -n 1 "$expected_file")
if [[ "$first_line" =~ ^#\ exit\ ([0-9]+)$ ]]; then
  expected_status=${BASH_REMATCH[1]}
  tail -n +2 "$expected_file" >"$results/expected"
else
  cp "$expected_file" "$results/expected"
fi

failed=0
if ! diff -u --label "$name.expected" --label "$name (actual)" \
    "$results/expected" "$results/actual"; then
  failed=1
fi
if [ "$status" -ne "$expected_status" ]; then
  echo "$name: exit status $status, expected $expected_status"
  failed=1
fi
exit $failed
