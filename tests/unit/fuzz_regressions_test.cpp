/*
 * Reruns the saved inputs of each fuzz target as ordinary tests. Every file in a target's
 * directory under tests/fuzz/regressions is read whole and handed to that target, and a fault
 * aborts the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/fuzz/fuzz_targets.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// Inputs that once broke a fuzz target run again with every test run; a
// fault aborts the test program.
void RunRegressions(const char* target, const std::function<void(std::string_view)>& body) {
  // VIX_SOURCE_DIR comes from the build. If the directory is missing, directory_iterator throws
  // and the test fails.
  const fs::path dir = fs::path(VIX_SOURCE_DIR) / "tests/fuzz/regressions" / target;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // Skips subdirectories and the .keep file that keeps an empty directory in place.
    if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Read in binary mode, so every byte reaches the target unchanged.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    body(bytes);
    ++count;
  }
  // An empty directory still passes. The count only appears in the output.
  SUCCEED() << count << " inputs of " << target;
}

TEST(FuzzRegressions, ConfigurationInputs) {
  RunRegressions("configuration", fuzz::FuzzConfiguration);
}
TEST(FuzzRegressions, DocumentInputs) { RunRegressions("document", fuzz::FuzzDocumentLoad); }
TEST(FuzzRegressions, ScriptInputs) { RunRegressions("script", fuzz::FuzzScript); }
TEST(FuzzRegressions, ImageHeaderInputs) { RunRegressions("image_header", fuzz::FuzzImageHeader); }
TEST(FuzzRegressions, UserTagInputs) { RunRegressions("user_tags", fuzz::FuzzUserTags); }
TEST(FuzzRegressions, DbfInputs) { RunRegressions("dbf", fuzz::FuzzDbf); }

}  // namespace
}  // namespace vix
