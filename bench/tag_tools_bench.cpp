// Tag structure tools on documents of the maximum size (64,000 characters).
#include <benchmark/benchmark.h>

#include <string>

#include "app/tag_deletion.h"
#include "authoring/document_check.h"
#include "bench/viewed_document.h"
#include "editor/document_window.h"
#include "furniture/status_line.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

// Both pages stay at or under this length.
constexpr std::size_t kTarget = 63900;

// A page that passes the check, so the scan runs to the last line.
std::string CleanPage() {
  const std::string block =
      "<H2>Nadpis</H2>\r\n"
      "<P>Odstavec s <B>tučným</B> a <I>šikmým</I> textem a <A HREF=\"dalsi.htm\">odkazem</A>.\r\n"
      "<IMG SRC=\"obr.gif\" WIDTH=120 HEIGHT=80 ALT=\"obr\"><BR>\r\n"
      "<TABLE BORDER=1><TR><TD>a</TD><TD ALIGN=right>1</TD></TR></TABLE>\r\n"
      "<UL><LI>jedna<LI>dva</UL><!-- poznámka -->\r\n";
  std::string page = "<HTML>\r\n<HEAD><TITLE>Test</TITLE></HEAD>\r\n<BODY BGCOLOR=#ffffff>\r\n";
  const std::string tail = "</BODY>\r\n</HTML>\r\n";
  while (page.size() + block.size() + tail.size() <= kTarget) page += block;
  return page + tail;
}

// A table of 200 rows of 10 cells, one cell per line, after filler text.
std::string TablePage() {
  std::string table = "<TABLE BORDER=1>\r\n";
  for (int row = 0; row < 200; ++row) {
    table += "<TR>\r\n";
    for (int cell = 0; cell < 10; ++cell) table += "<TD>obsah bunky xx</TD>\r\n";
    table += "</TR>\r\n";
  }
  table += "</TABLE>\r\n";
  std::string filler;
  while (filler.size() + table.size() + 80 < kTarget) filler += "Vyplnovaci text stranky.\r\n";
  return filler + table;
}

void BM_DocumentCheck(benchmark::State& state) {
  bench::ViewedDocument w;
  test::FakePlatform& platform = w.platform;
  DocumentWindow& doc = w.doc;
  StatusLine status;
  doc.InsertText(CleanPage());
  for (auto _ : state) {
    // Cleared every run so the message read after the loop comes from the last check; at() throws
    // if that check posted nothing.
    platform.messages.clear();
    DocumentCheck(w.view, platform, status);
  }
  if (platform.messages.at(0).icon != MessageIcon::Information) state.SkipWithError("not clean");
  state.counters["chars"] = doc.GetTextLength();
}
BENCHMARK(BM_DocumentCheck)->Unit(benchmark::kMillisecond);

void BM_TagDeletionOfTableWithInnerTags(benchmark::State& state) {
  bench::ViewedDocument w;
  test::FakePlatform& platform = w.platform;
  DocumentWindow& doc = w.doc;
  StatusLine status;
  const std::string page = TablePage();
  // Two characters past the start of "<TABLE", which puts the caret inside the table's opening
  // tag.
  const auto table = static_cast<std::uint16_t>(page.find("<TABLE") + 2);
  for (auto _ : state) {
    state.PauseTiming();
    doc.ClearText();
    doc.InsertText(page);
    doc.SetSelection(table, table);
    // The deletion asks a question, answered Yes each run; the answer is queued again because the
    // previous run used it.
    platform.answers = {MessageAnswer::Yes};
    state.ResumeTiming();
    TagDeletion(w.view, platform, status);
  }
  // The filler holds no '<', so any '<' left means some table, row or cell tag survived.
  if (doc.Text().find('<') != std::string::npos) state.SkipWithError("tags left");
  state.counters["chars"] = static_cast<double>(page.size());
}
BENCHMARK(BM_TagDeletionOfTableWithInnerTags)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
