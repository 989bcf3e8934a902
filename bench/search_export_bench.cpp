// Replace all and plain-text export on a full 64,000-character document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "authoring/plain_text_converter.h"
#include "authoring/text_export.h"
#include "bench/viewed_document.h"
#include "editor/document_window.h"
#include "editor/search.h"
#include "furniture/status_line.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

// 1,000 lines of ten "abc de" each: 10,000 occurrences of "abc", padded to
// the length limit.
std::string ReplaceDocument() {
  // Each line is 60 characters plus CRLF, so 1,000 lines make 62,000 characters, and resize adds
  // 2,000 'z'.
  std::string text;
  for (int line = 0; line < 1000; ++line) {
    for (int i = 0; i < 10; ++i) text += "abc de";
    text += "\r\n";
  }
  text.resize(kMaxTextLength, 'z');
  return text;
}

// Markup-heavy lines: tags, entities, a tag over two lines, empty lines.
std::string HtmlDocument() {
  const std::string lines[] = {
      "<TR><TD ALIGN=center>Cena &amp; dodaci lhuta</TD><TD>&copy; 1997</TD></TR>\r\n",
      "<P>Text odstavce s <B>tucnym</B> a <I>sikmym</I> pismem, &lt;znaky&gt; &nbsp;.\r\n",
      "<A HREF=\"index.htm\"\r\n",
      "   TARGET=\"_top\">Odkaz</A>\r\n",
      "\r\n",
      "<BR>\r\n",
  };
  std::string text;
  // No line reaches 100 characters, so the loop stops below the limit, and resize only pads with
  // spaces.
  for (std::size_t i = 0; text.size() < kMaxTextLength - 100; ++i) text += lines[i % 6];
  text.resize(kMaxTextLength, ' ');
  return text;
}

// Each replace changes the text, so the document is refilled, outside the timing, before every
// iteration.
void BM_ReplaceAll10000(benchmark::State& state) {
  bench::ViewedDocument w;
  DocumentWindow& doc = w.doc;
  const std::string text = ReplaceDocument();
  SearchRecord record;
  // Upper case against lowercase text; the check after the loop proves the match ignored case.
  record.search_text = U"ABC";  // case-insensitive
  record.replace_text = U"xyz";
  record.replace_all = true;
  record.is_replace = true;
  for (auto _ : state) {
    state.PauseTiming();
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelection(0, 0);
    state.ResumeTiming();
    DoSearch(w.view, record);
    benchmark::DoNotOptimize(doc.Text().data());
  }
  // Only the final iteration's result is checked.
  if (doc.Text().find("abc") != std::string::npos) state.SkipWithError("not all replaced");
}
BENCHMARK(BM_ReplaceAll10000)->Unit(benchmark::kMillisecond);

void BM_SearchMissWholeDocument(benchmark::State& state) {
  bench::ViewedDocument w;
  w.doc.InsertText(ReplaceDocument());
  // "abcx" never occurs, because every "abc" is followed by a space, so all 10,000 partial matches
  // fail and the whole text is scanned.
  for (auto _ : state)
    benchmark::DoNotOptimize(Search(w.view, 0, U"abcx", CaseSensitivity::Ignore));
}
BENCHMARK(BM_SearchMissWholeDocument)->Unit(benchmark::kMillisecond);

void BM_ConvertToPlainText(benchmark::State& state) {
  // Converted once outside the loop, so only the line splitting and AddLine are timed.
  const DocText text = Cp1250Characters(HtmlDocument());
  for (auto _ : state) {
    DocText out;
    PlainTextConverter converter(out);
    // Lines are split at CRLF; the last line, the padding, has none, so `end` becomes the size and
    // `start` moves past it, which ends the loop.
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find(U"\r\n", start);
      if (end == DocText::npos) end = text.size();
      converter.AddLine(DocTextView(text).substr(start, end - start));
      start = end + 2;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ConvertToPlainText)->Unit(benchmark::kMillisecond);

// The whole command, including the atomic write with its fsync, into the
// system's temporary directory.
void BM_ExportToText(benchmark::State& state) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText(HtmlDocument());
  StatusLine status;
  const auto target = std::filesystem::temp_directory_path() / "vix_bench_export.txt";
  // Removed first, so the first iteration does not find a file left by an earlier run.
  std::filesystem::remove(target);
  for (auto _ : state) {
    // The chosen file and a Yes answer are queued again on every iteration, because each run of
    // the command uses them up.
    platform.files = {target.string()};
    platform.answers = {MessageAnswer::Yes};
    ExportToText(&doc, platform, status);
  }
  std::filesystem::remove(target);
  // A failure shows only as a final message with the exclamation icon.
  if (!platform.messages.empty() && platform.messages.back().icon == MessageIcon::Exclamation)
    state.SkipWithError("export failed");
}
BENCHMARK(BM_ExportToText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
