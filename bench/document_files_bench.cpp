// Reading and writing a 64,000-byte document file in each line-end style.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "furniture/status_line.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// A page of short lines, `line_end` after each, exactly 64,000 bytes long.
std::string Page(const std::string& line_end) {
  // The line ends with `line_end`, so both styles produce whole lines of the same visible text.
  const std::string line = "<P>Odstavec textu s <B>tagy</B> a \"retezci\".</P>" + line_end;
  std::string page;
  while (page.size() + line.size() <= kMaxTextLength) page += line;
  // Only whole lines fit within kMaxTextLength; the remaining gap is filled with 'x' and has no
  // line end.
  return page + std::string(kMaxTextLength - page.size(), 'x');
}

// Owns a fresh temporary directory for one benchmark and removes it with everything in it on
// destruction.
struct Fixture {
  test::FakePlatform platform;
  StatusLine status;
  AppSettings settings;
  // Members are built in declaration order, so `status` and `settings` exist before DocumentFiles
  // takes them.
  DocumentFiles files{status, settings};
  fs::path dir;
  Fixture() {
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a local string.
    std::string pattern = (fs::temp_directory_path() / "vix-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    // Set before any read or write, so every timed WriteFile runs with backup_files off.
    settings.backup_files = false;
  }
  ~Fixture() { fs::remove_all(dir); }
  // Every call writes the same name, so a second call overwrites the first file.
  std::string Write(const std::string& bytes) {
    const std::string path = (dir / "page.htm").string();
    // Binary mode keeps the bytes, and so the CR and LF line ends, exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

void ReadPage(benchmark::State& state, const std::string& line_end) {
  Fixture f;
  const std::string path = f.Write(Page(line_end));
  for (auto _ : state) {
    // A new document on each iteration, so every ReadFile starts from an empty one.
    DocumentWindow doc(f.platform, path);
    f.files.ReadFile(doc);
    benchmark::DoNotOptimize(doc.GetTextLength());
  }
}

void WritePage(benchmark::State& state, LineEndStyle style) {
  Fixture f;
  // Reading an empty file first ties the document to a path that each timed WriteFile then writes.
  DocumentWindow doc(f.platform, f.Write(""));
  f.files.ReadFile(doc);
  doc.InsertText(Page("\r\n"));
  doc.SetStyle(style);
  for (auto _ : state) benchmark::DoNotOptimize(f.files.WriteFile(doc));
}

void BM_ReadDosFile(benchmark::State& state) { ReadPage(state, "\r\n"); }
void BM_ReadUnixFile(benchmark::State& state) { ReadPage(state, "\n"); }
// 1,000 lines of seven tabs and a short tag: a 15,000-byte file whose
// 7,000 tabs expand to exactly 64,000 characters.
void BM_ReadDosFileWithTabs(benchmark::State& state) {
  Fixture f;
  std::string page;
  for (int i = 0; i < 1000; ++i) page += std::string(7, '\t') + "<BR>ok\r\n";
  const std::string path = f.Write(page);
  for (auto _ : state) {
    DocumentWindow doc(f.platform, path);
    f.files.ReadFile(doc);
    benchmark::DoNotOptimize(doc.GetTextLength());
  }
  DocumentWindow doc(f.platform, path);
  f.files.ReadFile(doc);
  // The length comes from one more read after timing, so the check adds nothing to the measured
  // time.
  state.counters["length"] = doc.GetTextLength();
}
void BM_WriteDosFile(benchmark::State& state) { WritePage(state, LineEndStyle::Dos); }
void BM_WriteUnixFile(benchmark::State& state) { WritePage(state, LineEndStyle::Unix); }
BENCHMARK(BM_ReadDosFile);
BENCHMARK(BM_ReadUnixFile);
BENCHMARK(BM_ReadDosFileWithTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDosFile);
BENCHMARK(BM_WriteUnixFile);

}  // namespace
}  // namespace vix
