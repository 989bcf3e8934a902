#include <benchmark/benchmark.h>

#include <string>

#include "bench/shape_texts.h"
#include "dialogs/app_settings.h"
#include "editor/document_window.h"
#include "editor/key_editing.h"
#include "editor/text_view.h"
#include "editor/view_edits.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

using bench::TagText;

struct Window {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  EditorState state;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
  KeyEditing keys{doc, view, state};

  explicit Window(const std::string& text) {
    view.SetClientSize(1024, 768);
    view.SetFocus(true);
    doc.InsertText(text);
    doc.SetSelection(0, 0);
  }
  // What the front end does after an event: paint what became dirty.
  std::size_t Refresh() {
    const PendingRepaint p = view.TakePendingRepaint();
    if (p.full) return view.PaintFull().runs.size();
    if (p.lines) return view.PaintLines(p.lines->first, p.lines->second).runs.size();
    if (!p.caret_bars.empty()) return view.PaintCaretCell().has_value();
    return 0;
  }
};

void BM_FullRepaintOfTagDocument(benchmark::State& s) {
  Window w(TagText(kMaxTextLength, 80));
  w.view.PaintFull();  // sets the scroll ranges from the text
  w.view.ScrollTo(0, 350);
  std::size_t runs = 0;
  for (auto _ : s) {
    ViewPaint paint = w.view.PaintFull();
    runs = paint.runs.size();
    benchmark::DoNotOptimize(paint);
  }
  s.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_FullRepaintOfTagDocument)->Unit(benchmark::kMicrosecond);

void BM_ThousandRightPresses(benchmark::State& s) {
  // Long lines, so the caret travels 1,000 columns and the view scrolls.
  Window w(TagText(kMaxTextLength, 1200));
  for (auto _ : s) {
    w.doc.SetSelection(0, 0);
    w.view.ScrollTo(0, 0);
    w.Refresh();
    std::size_t drawn = 0;
    for (int i = 0; i < 1000; ++i) {
      w.keys.KeyDown(EditKey::Right);
      drawn += w.Refresh();
    }
    benchmark::DoNotOptimize(drawn);
  }
}
BENCHMARK(BM_ThousandRightPresses)->Unit(benchmark::kMillisecond);

// Long lines of words pasted with wrapping on, at doubling sizes; 62,000
// characters leave room for the breaks within the 64,000-character limit,
// and the text comes out at about 63,000.
void BM_AutoWrapOfPastedText(benchmark::State& s) {
  const auto size = static_cast<std::size_t>(s.range(0));
  std::string words;
  while (words.size() < size) {
    for (int i = 0; i < 500; ++i) words += "slovo ";
    words += "\r\n";
  }
  words.resize(size);
  Window w("");
  w.settings.wrap_text = true;
  w.platform.clipboard = words;
  w.platform.has_clipboard = true;
  for (auto _ : s) {
    s.PauseTiming();
    w.doc.ClearText();
    s.ResumeTiming();
    PasteIntoView(w.view);
    benchmark::DoNotOptimize(w.doc.GetTextLength());
  }
  s.counters["length"] = w.doc.GetTextLength();
}
BENCHMARK(BM_AutoWrapOfPastedText)
    ->Arg(7750)
    ->Arg(15500)
    ->Arg(31000)
    ->Arg(62000)
    ->Unit(benchmark::kMicrosecond);

void BM_UpAtEndOfShortLines(benchmark::State& s) {
  Window w(bench::EmptyLines(kMaxTextLength));
  const std::uint16_t end = w.doc.GetTextLength();
  for (auto _ : s) {
    w.doc.SetSelection(end, end);
    w.keys.KeyDown(EditKey::Up);
    benchmark::DoNotOptimize(w.Refresh());
  }
}
BENCHMARK(BM_UpAtEndOfShortLines)->Unit(benchmark::kMicrosecond);

// One typed character in the middle of a 64,000-character page, then
// Backspace, each with the repaint the front end would do.
void BM_TypeInMiddleOfFullPage(benchmark::State& s) {
  Window w(TagText(kMaxTextLength - 1, 80));
  const auto middle = static_cast<std::uint16_t>(w.doc.GetTextLength() / 2);
  w.doc.SetSelection(middle, middle);
  w.Refresh();
  for (auto _ : s) {
    w.keys.Character('a');
    w.Refresh();
    w.keys.Character(8);
    benchmark::DoNotOptimize(w.Refresh());
  }
}
BENCHMARK(BM_TypeInMiddleOfFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vix
