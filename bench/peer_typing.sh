#!/bin/bash
# A measuring aid beside bench/qt/view_typing_bench.cpp, not part of the
# build or the tests: types 200 letters with xdotool into an editor running
# under Xvfb, at the start of each of the four 64,000-character shapes, and
# prints the editor's CPU time per key from /proc/PID/stat (and, finer, the
# sum of its threads' /proc/PID/task/*/schedstat), less what the editor
# spends idle over as long. Needs Xvfb, xdotool and python3; install the
# editor to compare with yourself (apt-get install geany).
#   bench/peer_typing.sh geany
#   bench/peer_typing.sh build-rel/vix
set -euo pipefail
editor=${1:?usage: $0 geany|PATH/TO/vix}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:57
Xvfb $display -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
export DISPLAY=$display
sleep 1

# The shapes of bench/shape_texts.h, 63,800 characters each.
python3 - "$work" <<'PY'
import sys
d, n = sys.argv[1], 63800
piece = '<TD align=center width=95%><A HREF="page.htm">text</A><!-- note --><FONT color=#ff0080>'
def tags(line_length):
    line = (piece * (line_length // len(piece) + 1))[:line_length]
    return ((line + "\r\n") * (n // (line_length + 2) + 1))[:n]
page = ("<P>Na kraji lesa stala mala chaloupka a v ni bydlel stary uhlir se\r\n"
        "svou zenou. Kazde rano chodil do lesa a vecer se vracel s <B>plnym</B>\r\n"
        "kosem dreva, ktere prodaval ve meste na trhu za par krejcaru.</P>\r\n\r\n")
shapes = {"tags": tags(80), "oneline": tags(n), "empty": "\r\n" * (n // 2),
          "page": (page * (n // len(page) + 1))[:n]}
for name, text in shapes.items():
    open(f"{d}/{name}.htm", "wb").write(text.encode("cp1250"))
PY

cpu() {  # prints "stat_ticks schedstat_ns" of process $1
  python3 - "$1" <<'PY'
import glob, sys
pid = sys.argv[1]
f = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
ns = sum(int(open(p).read().split()[0]) for p in glob.glob(f"/proc/{pid}/task/*/schedstat"))
print(int(f[11]) + int(f[12]), ns)
PY
}

keys=$(python3 -c "print(''.join(chr(97 + i % 26) for i in range(200)))")
hz=$(getconf CLK_TCK)
for shape in tags oneline empty page; do
  case $editor in
    *geany*) $editor -i -c "$work/geany-config" "$work/$shape.htm" >/dev/null 2>&1 & ;;
    *) (cd "$work" && HOME=$work exec "$editor" "$work/$shape.htm" >/dev/null 2>&1) & ;;
  esac
  pid=$!
  sleep 4
  xdotool search --sync --onlyvisible --pid $pid >/dev/null
  # Escape closes vix's About box; the editor's own window is what remains.
  xdotool key Escape
  sleep 1
  window=$(xdotool search --onlyvisible --pid $pid | head -1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  read -r idle_t0 idle_n0 < <(cpu $pid)
  sleep 4
  read -r idle_t1 idle_n1 < <(cpu $pid)
  start=$(date +%s.%N)
  read -r t0 n0 < <(cpu $pid)
  xdotool type --delay 20 "$keys"
  sleep 0.5
  read -r t1 n1 < <(cpu $pid)
  end=$(date +%s.%N)
  python3 - "$shape" "$hz" "$start" "$end" $idle_t0 $idle_n0 $idle_t1 $idle_n1 $t0 $n0 $t1 $n1 <<'PY'
import sys
shape, hz, start, end = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
it0, in0, it1, in1, t0, n0, t1, n1 = map(int, sys.argv[5:])
idle_rate = (in1 - in0) / 4.0  # ns per second while idle
busy = (n1 - n0) - idle_rate * (end - start)
print(f"{shape:8} stat {(t1 - t0) * 1000 / hz / 200:.2f} ms/key  "
      f"schedstat {(n1 - n0) / 1e6 / 200:.3f} ms/key  less idle {busy / 1e6 / 200:.3f} ms/key")
PY
  # Killed outright: a polite end would ask to save the typed letters.
  kill -KILL $pid; wait $pid 2>/dev/null || true
done
