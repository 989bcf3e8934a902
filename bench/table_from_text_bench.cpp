// A table from 2,000 selected lines, the document full after it.
#include <benchmark/benchmark.h>

#include <string>

#include "authoring/table_from_text.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

constexpr int kLines = 2000;

// Counts text replacements so the benchmark can prove the whole table went in as a single edit;
// selection changes are ignored.
struct EditCounter : DocumentObserver {
  int edits = 0;
  void TextReplaced(const TextChange&) override { ++edits; }
  void SelectionChanged(std::uint16_t, std::uint16_t) override {}
};

// Filler text before 2,000 lines of three columns, sized so that the table
// built from the lines brings the document to exactly kMaxTextLength.
struct Page {
  std::string text;
  std::uint16_t start = 0, end = 0;
};

Page MakePage() {
  std::string lines;
  for (int i = 0; i < kLines; ++i) lines += "Eva  " + std::to_string(1000 + i) + "\tA\r\n";
  const DocText chars(lines.begin(), lines.end());
  // The table is built once, untimed, only to learn how many characters the conversion adds to the
  // selected lines.
  const std::size_t added =
      BuildTableFromText(chars, 0, chars.size(), {}).text.size() - chars.size();
  // The length the filler must have so that filler, lines and the added table markup together come
  // to exactly kMaxTextLength.
  const std::size_t needed = kMaxTextLength - lines.size() - added;
  const std::string paragraph = "<P>Odstavec textu pred tabulkou.</P>\r\n";
  std::string filler;
  while (filler.size() + paragraph.size() + 2 <= needed) filler += paragraph;
  // The loop stops while at least two characters remain, so the 'x' padding plus CRLF brings the
  // filler to exactly `needed` and the lines start on a fresh line.
  filler += std::string(needed - filler.size() - 2, 'x') + "\r\n";
  Page page;
  page.text = filler + lines;
  // Both offsets fit in 16 bits because the page never exceeds kMaxTextLength.
  page.start = static_cast<std::uint16_t>(filler.size());
  page.end = static_cast<std::uint16_t>(page.text.size());
  return page;
}

void BM_TableFromTwoThousandLines(benchmark::State& state) {
  const Page page = MakePage();
  test::FakePlatform platform;
  // Every dialog the conversion opens is accepted with the values it was given.
  platform.dialog_answer = [](const DialogTemplate&, DialogValues&) { return true; };
  CustomColors custom = DefaultCustomColors();
  ColorPicker colors{custom};
  DocumentWindow doc(platform, "");
  EditCounter counter;
  doc.SetObserver(&counter);
  for (auto _ : state) {
    state.PauseTiming();
    // Each run replaced the lines with a table, so the page is restored untimed; the counter is
    // cleared afterwards so only the timed conversion's edits count.
    doc.ReplaceText(page.text, page.start, page.end);
    counter.edits = 0;
    state.ResumeTiming();
    TableFromText(&doc, platform, colors);
    benchmark::DoNotOptimize(doc.GetTextLength());
  }
  // These checks see only the state left by the last iteration.
  if (doc.GetTextLength() != kMaxTextLength) state.SkipWithError("the table did not fit");
  if (counter.edits != 1) state.SkipWithError("the table took more than one edit");
}
BENCHMARK(BM_TableFromTwoThousandLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vix
