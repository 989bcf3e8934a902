// The text model on a full 64,000-character document.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/document_window.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

std::string FullText(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "<P>Radek textu s <B>tagem</B>.\r\n";
  text.resize(length, 'x');
  return text;
}

// Inserts one character at `where` (0 start, 1 middle, 2 end) into a
// document one character short of the limit, then removes it again.
void BM_InsertText(benchmark::State& state) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText(FullText(kMaxTextLength - 1));
  const std::uint16_t len = doc.GetTextLength();
  const std::uint16_t pos = state.range(0) == 0 ? 0 : state.range(0) == 1 ? len / 2 : len;
  for (auto _ : state) {
    doc.SetSelection(pos, pos);
    doc.InsertText("a");
    doc.SetSelection(pos, pos + 1);
    doc.DeleteSelection();
  }
}
BENCHMARK(BM_InsertText)->Arg(0)->Arg(1)->Arg(2);

void BM_GetLineFromPosAtEnd(benchmark::State& state) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText(FullText(kMaxTextLength));
  for (auto _ : state) benchmark::DoNotOptimize(doc.GetLineFromPos(doc.GetTextLength()));
}
BENCHMARK(BM_GetLineFromPosAtEnd);

}  // namespace
}  // namespace vix
