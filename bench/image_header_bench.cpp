// Reading the headers of 2,000 GIF and JPEG files of mixed sizes, as the
// image open dialog does for every name it shows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/unit/fake_platform.h"
#include "tests/unit/image_fixtures.h"
#include "tools/image_header.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr int kFilesPerFormat = 1000;

// GIFs of one to four frames with 100 bytes to 8 kB of data each; JPEGs of
// 500 bytes to 100 kB, a fifth of them grey, a fifth progressive with an
// APP1 and a comment before the tables.
std::string Gif(int i) {
  return test::AnimatedGif(16 + i * 37 % 1900, 16 + i * 53 % 1000, 1 + i % 4, 100 + i * 97 % 8000);
}
std::string Jpeg(int i) {
  const unsigned width = 16 + i * 41 % 3000, height = 16 + i * 59 % 2000;
  const std::size_t data = 500 + i * 211 % 100000;
  if (i % 5 == 1) return test::BaselineJpeg(width, height, 1, data);
  if (i % 5 != 2) return test::BaselineJpeg(width, height, 3, data);
  return test::JfifStart() + test::JpegSegment(0xE1, std::string(200, 'x')) +
         test::JpegSegment(0xFE, "comment") + test::JpegQuantisation({0, 1}) +
         test::JpegFrame(0xC2, width, height, 3) + test::JpegScanToEnd(data);
}

struct Corpus {
  fs::path dir;
  std::vector<std::string> paths;
  Corpus() {
    std::string pattern = (fs::temp_directory_path() / "vix-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    for (int i = 0; i < kFilesPerFormat; ++i) {
      Add("p" + std::to_string(i) + ".gif", Gif(i));
      Add("p" + std::to_string(i) + ".jpg", Jpeg(i));
    }
  }
  ~Corpus() { fs::remove_all(dir); }
  void Add(const std::string& name, const std::string& bytes) {
    paths.push_back((dir / name).string());
    std::ofstream(paths.back(), std::ios::binary) << bytes;
  }
};

// Time per iteration is for all files; "per_file" is the time of one.
void BM_ReadImageHeaders(benchmark::State& state) {
  const Corpus corpus;
  test::FakePlatform platform;
  for (auto _ : state) {
    for (const std::string& path : corpus.paths)
      benchmark::DoNotOptimize(ReadImageInfo(platform, path));
  }
  const double files = static_cast<double>(state.iterations() * corpus.paths.size());
  state.counters["per_file"] =
      benchmark::Counter(files, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadImageHeaders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
