// The 100 ms timer tick of the main window when nothing changed since the
// last one, on documents of growing line counts: it should not grow with
// the document.
#include <benchmark/benchmark.h>

#include "bench/batch_window.h"
#include "bench/shape_texts.h"

namespace vix {
namespace {

using bench::BatchWindow;

// Past the start-up tip and the ticks it holds the status line for, so
// the measured ticks are the ordinary ones.
constexpr int kSettlingTicks = 100;

void BM_IdleTick(benchmark::State& s) {
  BatchWindow w(bench::EmptyLines(2 * static_cast<std::size_t>(s.range(0))));
  // The caret at the end: the line and column shown are the costliest.
  const std::uint16_t end = w.doc().GetTextLength();
  w.doc().SetSelection(end, end);
  for (int i = 0; i < kSettlingTicks; ++i) w.main().Tick();
  for (auto _ : s) w.main().Tick();
  s.counters["lines"] = static_cast<double>(w.doc().GetLineCount());
}
BENCHMARK(BM_IdleTick)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vix
