// A list from 2,000 selected lines that fills a document to its 64,000
// characters, as one command through the hub.
#include <benchmark/benchmark.h>

#include <string>

#include "authoring/command_hub.h"
#include "platform/command_ids.h"
#include "tests/unit/fake_hub_host.h"

namespace vix {
namespace {

constexpr int kLines = 2000;
// "<UL>\r\n", " <LI>" on every line and "</UL>\r\n".
constexpr std::size_t kListLength = 6 + 5 * kLines + 7;

struct Page {
  std::string text;
  std::uint16_t selected;  // the item lines
};

// 2,000 item lines, then a tail that leaves exactly room for the list.
Page MakePage() {
  std::string page;
  for (int i = 0; i < kLines; ++i) page += "Radek seznamu " + std::to_string(i) + "\r\n";
  const std::size_t selected = page.size();
  page += std::string(kMaxTextLength - kListLength - selected, 'x');
  return {page, static_cast<std::uint16_t>(selected)};
}

void BM_BulletListFromSelectedLines(benchmark::State& state) {
  const Page page = MakePage();
  test::FakeHubHost host;
  host.platform_.dialog_answer = [](const DialogTemplate&, DialogValues&) { return true; };
  CommandHub hub(host);
  for (auto _ : state) {
    state.PauseTiming();
    host.doc.ReplaceText(page.text, 0, page.selected);
    state.ResumeTiming();
    hub.Dispatch(cmd::kUnorderedList);
    benchmark::DoNotOptimize(host.doc.GetTextLength());
  }
  if (host.doc.GetTextLength() != kMaxTextLength) state.SkipWithError("the list did not fit");
}
BENCHMARK(BM_BulletListFromSelectedLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vix
