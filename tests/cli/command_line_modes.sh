#!/bin/bash
# The command-line modes of vix with no display: one row of the table per
# case, run in a fresh directory holding a copy of pages/.
#   command_line_modes.sh VIX
# Prints each failing case with what the program wrote; exits 1 if any failed.
set -u

if [ $# -ne 1 ]; then
  echo "usage: $0 VIX" >&2
  exit 2
fi
vix=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$here/pages" "$work/pages"
cd "$work" || exit 1

# Columns, separated by " | ": exit status; the stream to match (out, err,
# or err1 for exactly one line on standard error); an extended regular
# expression the whole stream must contain (a line of it, for grep -E);
# the arguments, split on blanks; an environment assignment may come
# first (VAR=value).
cases='
0 | out  | ^Použití: .*vix                                      | --help
0 | out  | --check +Zkontroluje                                 | -h
0 | out  | -o, --output <VÝSTUP>                                | --help
0 | out  | ^vix [0-9]+\.[0-9]+$                                 | --version
0 | out  | ^vix [0-9]+\.[0-9]+$                                 | -v
0 | out  | ^$                                                   | --check pages/clean.htm
1 | out  | ^pages/nesting.htm:3: Tag I \(řádek 3\) by na tomto místě měl mít koncovou část\.$ | --check pages/nesting.htm
1 | out  | ^pages/unclosed.html:5: Tag TABLE \(řádek 3\) by      | --check pages/clean.htm pages/unclosed.html
1 | out  | ^pages/unclosed.html:5:                              | --check pages
2 | err  | ^vix: Soubor missing.htm neexistuje\.$               | --check pages/clean.htm missing.htm
2 | err  | ^vix: --check potřebuje aspoň jeden SOUBOR$          | --check
2 | err  | nelze použít zároveň                                 | --check --export pages/clean.htm
0 | out  | ^$                                                   | --export pages/clean.htm
0 | out  | ^$                                                   | --export pages/nesting.htm -o nesting.txt
2 | err  | ^vix: --export potřebuje právě jeden SOUBOR$         | --export pages/clean.htm pages/nesting.htm
2 | err  | ^vix: -o patří k volbě --export$                     | -o x.txt pages/clean.htm
2 | err  | ^vix: export by přepsal soubor pages/notes.txt       | --export pages/notes.txt
1 | err  | ^vix: Při exportu vznikla chyba$                     | --export pages/clean.htm -o no/such/dir.txt
2 | err  | bogus                                                | --bogus
2 | err  | ^vix: --batch musí být první                         | pages/clean.htm --batch x.vix
2 | err  | ^usage: vix --batch SCRIPT \[FILE\]$                 | --batch
2 | err1 | ^vix: chybí grafický displej, není nastaveno DISPLAY | pages/clean.htm
2 | err1 | ^vix: chybí grafický displej pro QT_QPA_PLATFORM=xcb | QT_QPA_PLATFORM=xcb pages/clean.htm
2 | err1 | ^vix: grafický displej nejde otevřít \(DISPLAY=:1999\)$ | DISPLAY=:1999 pages/clean.htm
'

failed=0
while IFS='|' read -r status stream pattern arguments; do
  [ -z "$status" ] && continue
  status=$(echo $status)
  stream=$(echo $stream)
  pattern=$(echo "$pattern" | sed 's/^ *//; s/ *$//')
  read -r -a words <<<"$arguments"
  environment=()
  if [[ "${words[0]}" == *=* && "${words[0]}" != -* ]]; then
    environment=("${words[0]}")
    words=("${words[@]:1}")
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" \
    XDG_CONFIG_HOME="$work/.config" "${environment[@]}" timeout 60 "$vix" "${words[@]}" \
    </dev/null >out 2>err
  got=$?
  file=${stream%1}
  ok=1
  [ "$got" -eq "$status" ] || ok=0
  if [ "$pattern" = '^$' ]; then
    [ -s "$file" ] && ok=0
  else
    grep -Eq -- "$pattern" "$file" || ok=0
  fi
  [ "$stream" = err1 ] && [ "$(wc -l <err)" -ne 1 ] && ok=0
  if [ $ok -eq 0 ]; then
    failed=1
    echo "FAILED: vix ${environment[*]} ${words[*]}: want $status, $stream ~ $pattern; got $got"
    sed 's/^/  out: /' out
    sed 's/^/  err: /' err
  fi
done <<<"$cases"

# What the exports wrote, in UTF-8 (clean.htm and its export are cp1250).
check_file() {
  if ! printf "$3" | cmp -s - <(iconv -f "$2" -t utf-8 "$1"); then
    failed=1
    echo "FAILED: $1 holds:"
    od -c "$1" | head -20
  fi
}
check_file pages/clean.txt cp1250 'Čistá stránka\r\n\r\nNadpis\r\nOdstavec s odkazem a obrázkem .\r\n\r\nprvní\r\ndruhá\r\n\r\n'
check_file nesting.txt utf-8 'Tučně a kurzívou zároveň.\r\n\r\n'
exit $failed
