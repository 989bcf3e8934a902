// Importing a table of 200 records with a memo each into an empty
// document, the open dialog and the attribute dialogs answered at once.
#include <benchmark/benchmark.h>

#include "authoring/dbf_import.h"
#include "dialogs/color_picker.h"
#include "dialogs/custom_colors.h"
#include "editor/document_window.h"
#include "tests/unit/dbf_fixtures.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

void BM_ImportDbfTable(benchmark::State& state) {
  const test::TempDir dir;
  const test::SampleTable sample = test::PeopleTable(200);
  const std::string path = dir.Write("lide.dbf", sample.dbf);
  dir.Write("lide.fpt", sample.fpt);
  test::FakePlatform platform;
  platform.dialog_answer = [](const DialogTemplate&, DialogValues&) { return true; };
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  for (auto _ : state) {
    DocumentWindow doc(platform, "");
    platform.files = {path};
    ImportDbfTable(&doc, platform, picker);
    benchmark::DoNotOptimize(doc.GetTextLength());
  }
}
BENCHMARK(BM_ImportDbfTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
