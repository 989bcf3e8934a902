// The file search tool over a tree of 20,000 files (five levels of
// directories; text, binary and some large files), with and without a
// text, against `grep -rli` and `rg -li` over the same tree. Each peer's
// hits are compared with ours once, before timing; a difference fails the
// benchmark.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "tools/file_search_walk.h"
#include "tools/file_text_matcher.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20'000;
constexpr int kFanOut = 4;  // 4 + 16 + 64 + 256 + 1024 directories
constexpr int kLevels = 5;
constexpr const char* kText = "hledanyretezec";
// Below the walk's limit of 100 hits, so that the whole tree is searched.
constexpr int kTextEvery = 500;    // 80 files hold the text (two of every 500)
constexpr int kCssEvery = 250;     // 80 files are found by name
constexpr int kLargeEvery = 1000;  // 20 files of 2 MB

struct Tree {
  fs::path root;
  std::vector<std::string> directories;

  Tree() {
    std::string pattern = (fs::temp_directory_path() / "vix-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    MakeDirectories(root.string() + "/", 1);
    std::mt19937 random(42);
    for (int i = 0; i < kFiles; ++i) Write(i, random);
  }
  ~Tree() { fs::remove_all(root); }

  void MakeDirectories(const std::string& parent, int level) {
    if (level > kLevels) return;
    for (int d = 0; d < kFanOut; ++d) {
      const std::string dir = parent + "d" + std::to_string(d) + "/";
      fs::create_directory(dir);
      directories.push_back(dir);
      MakeDirectories(dir, level + 1);
    }
  }

  // Text of words, or random bytes; the text to find in some of either,
  // in mixed case, in large files across a read's border and at the end.
  void Write(int i, std::mt19937& random) {
    const bool binary = i % 4 == 3;
    const bool large = i % kLargeEvery == 5;
    const std::string name = "f" + std::to_string(i) +
                             (i % kCssEvery == 0 ? ".css"
                              : binary           ? ".bin"
                                                 : ".htm");
    std::size_t size = large ? 2'000'000 : 500 + random() % 8000;
    std::string bytes;
    bytes.reserve(size);
    if (binary) {
      while (bytes.size() < size) bytes.push_back(static_cast<char>(random()));
    } else {
      static const char* const kWords[] = {"<p>",  "text ", "odstavec ", "HTML ",    "stránka ",
                                           "\r\n", "<TD>",  "tabulka ",  "hledany ", "retezce "};
      while (bytes.size() < size) bytes += kWords[random() % std::size(kWords)];
    }
    if (i % kTextEvery == 5 || i % kTextEvery == 7) {
      const std::size_t at = large                  ? FileTextMatcher::kBlockSize * 7 - 4
                             : i % kLargeEvery == 7 ? bytes.size() - 14
                                                    : bytes.size() / 2;
      bytes.replace(at, 14, i % 3 ? "HledanyRetezec" : kText);
    }
    std::ofstream(directories[i % directories.size()] + name, std::ios::binary) << bytes;
  }
};

const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

std::vector<std::string> Search(std::string_view spec, const char* text) {
  std::optional<FileTextMatcher> matcher;
  if (text) matcher.emplace(std::vector<std::string>{text});
  const FileSearchProgress progress{
      .entering = [](std::size_t, std::string_view) {},
      .key_pressed = [] { return false; },
  };
  return WalkFileTree(PosixFileSystem(), TheTree().root.string() + "/", spec,
                      matcher ? &*matcher : nullptr, progress)
      .hits;
}

std::vector<std::string> Peer(const std::string& command) {
  std::vector<std::string> hits;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return hits;
  char line[4096];
  while (::fgets(line, sizeof line, out)) {
    std::string hit(line);
    if (!hit.empty() && hit.back() == '\n') hit.pop_back();
    hits.push_back(hit);
  }
  ::pclose(out);
  std::sort(hits.begin(), hits.end());
  return hits;
}

// The peers' commands: with a text, and for names alone (every non-empty
// file holds the empty pattern; the files are never empty).
std::string GrepCommand(bool with_text) {
  const std::string root = TheTree().root.string();
  return with_text ? "LC_ALL=C grep -rli " + std::string(kText) + " " + root
                   : "LC_ALL=C grep -rl --include='*.css' '' " + root;
}
std::string RipgrepCommand(bool with_text) {
  const std::string root = TheTree().root.string();
  return with_text ? "rg -li --no-ignore --hidden " + std::string(kText) + " " + root
                   : "rg -l --no-ignore -g '*.css' '' " + root;
}

void BM_FileSearch(benchmark::State& state) {
  const bool with_text = state.range(0) != 0;
  const char* spec = with_text ? "*.*" : "*.css";
  const char* text = with_text ? kText : nullptr;
  const std::vector<std::string> hits = Search(spec, text);
  if (hits.size() != std::size_t(with_text ? 2 * kFiles / kTextEvery : kFiles / kCssEvery)) {
    state.SkipWithError("unexpected hit count");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Search(spec, text));
  state.counters["hits"] = double(hits.size());
}

// User and system time of the ended child processes so far.
double ChildrenCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void RunPeer(benchmark::State& state, const std::string& command, bool with_text) {
  const std::vector<std::string> hits = Peer(command);
  if (hits != Search(with_text ? "*.*" : "*.css", with_text ? kText : nullptr)) {
    state.SkipWithError(("other hits than ours: " + command).c_str());
    return;
  }
  const double before = ChildrenCpuMs();
  for (auto _ : state) benchmark::DoNotOptimize(Peer(command));
  // The peer's own processor time, to compare with our CPU column on a
  // machine that is busy with other work.
  state.counters["peer_cpu_ms"] = (ChildrenCpuMs() - before) / double(state.iterations());
  state.counters["hits"] = double(hits.size());
}

void BM_GrepRli(benchmark::State& state) {
  RunPeer(state, GrepCommand(state.range(0) != 0), state.range(0) != 0);
}

void BM_RipgrepLi(benchmark::State& state) {
  if (::system("command -v rg >/dev/null 2>&1") != 0) {
    state.SkipWithError("rg is not installed");
    return;
  }
  RunPeer(state, RipgrepCommand(state.range(0) != 0), state.range(0) != 0);
}

// Argument: 1 with the text, 0 by name alone.
BENCHMARK(BM_FileSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrepRli)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RipgrepLi)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vix
