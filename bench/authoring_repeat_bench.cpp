// Repeating a wrap around the whole of a nearly full document.
#include <benchmark/benchmark.h>

#include <string>

#include "authoring/command_hub.h"
#include "tests/unit/fake_hub_host.h"

namespace vix {
namespace {

// 601 wraps in "<B>" and "</B>": 7 characters, so the text leaves room for one.
constexpr std::size_t kWrapLength = 7;

std::string Page() {
  const std::string line = "<P>Odstavec textu, ktery se bude obalovat tagem.</P>\r\n";
  std::string page;
  while (page.size() + line.size() <= kMaxTextLength - kWrapLength) page += line;
  return page + std::string(kMaxTextLength - kWrapLength - page.size(), 'x');
}

void BM_RepeatWrapAroundWholeText(benchmark::State& state) {
  const std::string page = Page();
  test::FakeHubHost host;
  CommandHub hub(host);
  hub.Dispatch(601);  // something to repeat
  for (auto _ : state) {
    state.PauseTiming();
    host.doc.ClearText();
    host.doc.InsertText(page);
    host.doc.SetSelection(0, kMaxTextLength);
    state.ResumeTiming();
    hub.Dispatch(kRepeatCommand);
    benchmark::DoNotOptimize(host.doc.GetTextLength());
  }
  if (host.doc.GetTextLength() != kMaxTextLength) state.SkipWithError("the wrap did not fit");
}
BENCHMARK(BM_RepeatWrapAroundWholeText);

}  // namespace
}  // namespace vix
