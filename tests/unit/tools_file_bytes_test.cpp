#include <gtest/gtest.h>

#include <string>

#include "tools/file_bytes.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

// Reads in the order a walk might make them, and out of it: each gives
// exactly the file's bytes at its offset, fewer at the end.
TEST(FileBytes, ReadsAnyOffset) {
  test::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 50000; ++i) bytes += static_cast<char>(i * 7 % 251);
  const auto file = OpenFileBytes(dir.Write("a.gif", bytes));
  ASSERT_NE(file, nullptr);
  struct Read {
    std::uint64_t offset;
    std::size_t size;
  } reads[] = {
      {5, 8},   {1020, 10},  {1030, 3000}, {17000, 1}, {17400, 16384},  {40000, 20000},
      {100, 2}, {49990, 10}, {49995, 10},  {50000, 1}, {1ull << 40, 4}, {0, 50000},
  };
  for (const Read& r : reads) {
    std::string got(r.size, '\0');
    got.resize(file->ReadAt(r.offset, got.data(), r.size));
    const std::string expected =
        r.offset < bytes.size() ? bytes.substr(r.offset, r.size) : std::string();
    EXPECT_EQ(got, expected) << r.offset << "+" << r.size;
  }
  EXPECT_EQ(OpenFileBytes(dir.Path("none.gif")), nullptr);
}

}  // namespace
}  // namespace vix
