// Reading and writing the text of a 64,000-character document in each
// encoding: bytes to characters and back, and the detection a load runs first.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/encoding_detection.h"
#include "editor/text_encoding.h"

namespace vix {
namespace {

constexpr std::size_t kCharacters = 64000;
constexpr DocumentEncoding kCp1250{};
constexpr DocumentEncoding kUtf8{.text = TextEncoding::Utf8};

// Czech prose in paragraphs, about one letter in five accented.
std::u32string CzechText() {
  const std::u32string line =
      U"<P>Příliš žluťoučký kůň úpěl ďábelské ódy; šťastný Ďuro řekl: „Čeština je krásná.“</P>\r\n";
  std::u32string text;
  while (text.size() < kCharacters) text += line;
  text.resize(kCharacters);
  return text;
}

void DecodeUtf8Text(benchmark::State& state) {
  const std::string bytes = EncodeText(CzechText(), kUtf8);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeText(bytes, kUtf8));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeUtf8Text);

void EncodeUtf8Text(benchmark::State& state) {
  const std::u32string text = CzechText();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeText(text, kUtf8));
}
BENCHMARK(EncodeUtf8Text);

void DetectUtf8Text(benchmark::State& state) {
  const std::string bytes = EncodeText(CzechText(), kUtf8);
  for (auto _ : state) benchmark::DoNotOptimize(DetectEncoding(bytes));
}
BENCHMARK(DetectUtf8Text);

void DecodeCp1250Text(benchmark::State& state) {
  const std::string bytes = EncodeText(CzechText(), kCp1250);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeText(bytes, kCp1250));
}
BENCHMARK(DecodeCp1250Text);

void EncodeCp1250Text(benchmark::State& state) {
  const std::u32string text = CzechText();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeText(text, kCp1250));
}
BENCHMARK(EncodeCp1250Text);

// A cp1250 page is valid UTF-8 nowhere, so detection stops at its first letter.
void DetectCp1250Text(benchmark::State& state) {
  const std::string bytes = EncodeText(CzechText(), kCp1250);
  for (auto _ : state) benchmark::DoNotOptimize(DetectEncoding(bytes));
}
BENCHMARK(DetectCp1250Text);

}  // namespace
}  // namespace vix
