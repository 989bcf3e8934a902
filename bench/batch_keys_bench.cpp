// Every key and Ctrl+B around a selection on four document shapes, driven
// through the main window as batch mode drives them; and a PgDn pass
// through empty lines, fitted for its complexity in the number of lines.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/batch_window.h"
#include "bench/shape_texts.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

using bench::BatchWindow;

// Nearly the length limit, with room for a typed character and for the
// seven characters Ctrl+B adds.
constexpr std::size_t kShapeLength = kMaxTextLength - 8;

// One line of prose with a tag now and then.
std::string OneLine() {
  std::string text;
  while (text.size() < kShapeLength) text += "Radek textu s <B>tagem</B> a dalsimi slovy. ";
  text.resize(kShapeLength);
  return text;
}

// An ordinary page: headings, paragraphs wrapped at about 70 columns, lists.
std::string OrdinaryPage() {
  const std::string lines[] = {
      "<H2>Kapitola o necem</H2>\r\n",
      "<P>Tento odstavec ma nekolik radku obycejneho textu, jak je pise\r\n",
      "clovek rukou, s <A HREF=\"dalsi.htm\">odkazem</A> a se <B>zvyraznenim</B>\r\n",
      "uprostred vety; radky konci kolem sedmdesateho sloupce.\r\n",
      "\r\n",
      "<UL>\r\n",
      "<LI>prvni polozka seznamu\r\n",
      "<LI>druha polozka &amp; dalsi\r\n",
      "</UL>\r\n",
  };
  std::string text;
  for (std::size_t i = 0; text.size() < kShapeLength; ++i) text += lines[i % std::size(lines)];
  text.resize(kShapeLength);
  return text;
}

struct ShapeRow {
  const char* name;
  std::string (*text)();
};

const ShapeRow kShapes[] = {
    {"tags", [] { return bench::TagText(kShapeLength, 80); }},
    {"one-line", OneLine},
    {"empty-lines", [] { return bench::EmptyLines(kShapeLength); }},
    {"page", OrdinaryPage},
};

// A key as batch mode presses it, and how the document is brought back
// before the next press (not timed).
struct KeyRow {
  const char* name;
  void (*press)(BatchWindow&);
  void (*restore)(BatchWindow&, std::uint16_t caret, std::string_view text);
};

void NoRestore(BatchWindow&, std::uint16_t, std::string_view) {}

// Whatever the key removed before the caret is put back.
void PutBackBeforeCaret(BatchWindow& w, std::uint16_t caret, std::string_view text) {
  const auto removed = static_cast<std::uint16_t>(text.size() - w.doc().GetTextLength());
  const auto from = static_cast<std::uint16_t>(caret - removed);
  w.doc().SetSelection(from, from);
  w.doc().InsertText(text.substr(from, removed));
}

// Whatever the key added at the caret is taken out.
void TakeOutAtCaret(BatchWindow& w, std::uint16_t caret, std::string_view text) {
  const auto added = static_cast<std::uint16_t>(w.doc().GetTextLength() - text.size());
  w.doc().DeleteRange(caret, static_cast<std::uint16_t>(caret + added));
}

constexpr std::uint16_t kBoldLength = 10;  // the selection Ctrl+B wraps

// Ctrl+B around [caret, caret + kBoldLength) added "<B>" before and "</B>"
// after it.
void Unbold(BatchWindow& w, std::uint16_t caret, std::string_view) {
  const auto end = static_cast<std::uint16_t>(caret + 3 + kBoldLength);
  w.doc().DeleteRange(end, end + 4);
  w.doc().DeleteRange(caret, caret + 3);
}

const KeyRow kKeys[] = {
    {"type", [](BatchWindow& w) { w.Type('a'); }, TakeOutAtCaret},
    {"Backspace", [](BatchWindow& w) { w.Type('\b'); }, PutBackBeforeCaret},
    {"Left", [](BatchWindow& w) { w.Key(EditKey::Left, "Left"); }, NoRestore},
    {"Right", [](BatchWindow& w) { w.Key(EditKey::Right, "Right"); }, NoRestore},
    {"Up", [](BatchWindow& w) { w.Key(EditKey::Up, "Up"); }, NoRestore},
    {"Down", [](BatchWindow& w) { w.Key(EditKey::Down, "Down"); }, NoRestore},
    {"PgUp", [](BatchWindow& w) { w.Key(EditKey::PageUp, "PgUp"); }, NoRestore},
    {"PgDn", [](BatchWindow& w) { w.Key(EditKey::PageDown, "PgDn"); }, NoRestore},
    {"Home", [](BatchWindow& w) { w.Key(EditKey::Home, "Home"); }, NoRestore},
    {"End", [](BatchWindow& w) { w.Key(EditKey::End, "End"); }, NoRestore},
    {"Ctrl+Left", [](BatchWindow& w) { w.Key(EditKey::Left, "Left", true); }, NoRestore},
    {"Ctrl+Right", [](BatchWindow& w) { w.Key(EditKey::Right, "Right", true); }, NoRestore},
    {"Ctrl+B", [](BatchWindow& w) { w.main().ExecuteCommand(cmd::kBold); }, Unbold},
};
const std::size_t kBoldRow = std::size(kKeys) - 1;

// The middle of the document, never between a CR and its LF.
std::uint16_t Middle(std::string_view text) {
  auto pos = static_cast<std::uint16_t>(text.size() / 2);
  if (text[pos - 1] == '\r') ++pos;
  return pos;
}

// One key on one shape, the caret in the middle of the document (Ctrl+B:
// a selection of ten characters from there), put back before each press.
void BM_Key(benchmark::State& state) {
  const ShapeRow& shape = kShapes[state.range(0)];
  const auto row = static_cast<std::size_t>(state.range(1));
  const KeyRow& key = kKeys[row];
  const std::string text = shape.text();
  BatchWindow w(text);
  const std::uint16_t caret = Middle(text);
  const std::uint16_t end = row == kBoldRow ? caret + kBoldLength : caret;
  for (auto _ : state) {
    state.PauseTiming();
    w.doc().SetSelection(caret, end);
    state.ResumeTiming();
    key.press(w);
    state.PauseTiming();
    key.restore(w, caret, text);
    state.ResumeTiming();
  }
  if (w.doc().GetTextLength() != text.size()) state.SkipWithError("the document was not restored");
  state.SetLabel(std::string(shape.name) + " " + key.name);
}
BENCHMARK(BM_Key)
    ->ArgsProduct({{0, 1, 2, 3}, benchmark::CreateDenseRange(0, std::size(kKeys) - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

// PgDn from the first line until the caret reaches the end of `range(0)`
// empty lines: linear in the number of lines.
void BM_PageDownPass(benchmark::State& state) {
  const std::string text = bench::EmptyLines(2 * static_cast<std::size_t>(state.range(0)));
  BatchWindow w(text);
  const std::uint16_t end = w.doc().GetTextLength();
  int presses = 0;
  for (auto _ : state) {
    w.doc().SetSelection(0, 0);
    w.view().ScrollTo(0, 0);
    for (presses = 0; w.doc().CaretPos() < end; ++presses) w.Key(EditKey::PageDown, "PgDn");
  }
  state.counters["presses"] = presses;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PageDownPass)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
