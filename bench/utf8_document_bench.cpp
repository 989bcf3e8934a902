// A UTF-8 document of 64,000 characters full of Czech letters: load, save
// and a full repaint.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "editor/text_view.h"
#include "furniture/status_line.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// 64,000 characters of Czech lines in markup, as UTF-8 bytes.
std::string CzechPage() {
  const std::u32string line =
      U"<P>Příliš žluťoučký kůň úpěl ďábelské ódy, <B>ŠČŘŽÝÁÍÉ</B>.</P>\r\n";
  std::u32string page;
  while (page.size() + line.size() <= kMaxTextLength) page += line;
  page += std::u32string(kMaxTextLength - page.size(), U'ž');
  return EncodeText(page, {TextEncoding::Utf8, false});
}

struct Fixture {
  test::FakePlatform platform;
  StatusLine status;
  AppSettings settings;
  TagColors colours;
  // Declared after `status` and `settings`, which it is built from; members are initialised in
  // declaration order.
  DocumentFiles files{status, settings};
  fs::path dir;
  std::string path;
  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "vix-bench-XXXXXX").string();
    // mkdtemp fills in the X's of `pattern` in place, and each Fixture gets its own directory.
    dir = ::mkdtemp(pattern.data());
    // Backups are off, so each write in the timed loop only writes the page.
    settings.backup_files = false;
    path = (dir / "page.htm").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // any read.
    std::ofstream(path, std::ios::binary) << CzechPage();
  }
  // Removes the directory together with the page and anything else written there.
  ~Fixture() { fs::remove_all(dir); }
};

void BM_ReadUtf8CzechFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // A fresh window each iteration, so every read loads into an empty document.
    DocumentWindow doc(f.platform, f.path);
    f.files.ReadFile(doc);
    benchmark::DoNotOptimize(doc.GetTextLength());
  }
}

void BM_WriteUtf8CzechFile(benchmark::State& state) {
  Fixture f;
  DocumentWindow doc(f.platform, f.path);
  f.files.ReadFile(doc);
  // Each write saves the same document again to the same path.
  for (auto _ : state) benchmark::DoNotOptimize(f.files.WriteFile(doc));
}

void BM_FullRepaintOfUtf8CzechDocument(benchmark::State& state) {
  Fixture f;
  DocumentWindow doc(f.platform, f.path);
  f.files.ReadFile(doc);
  TextView view{doc, f.platform, f.settings, f.colours};
  view.SetClientSize(1024, 768);
  view.SetFocus(true);
  view.PaintFull();  // sets the scroll ranges from the text
  view.ScrollTo(0, 350);
  for (auto _ : state) benchmark::DoNotOptimize(view.PaintFull());
}

BENCHMARK(BM_ReadUtf8CzechFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteUtf8CzechFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintOfUtf8CzechDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vix
