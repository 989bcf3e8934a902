/*
 * Tests the POSIX file system and the failing double that stands in for it. ReadAll drains a
 * ReaderStream and reports whether the stream went bad, so both sides are judged by what a reader
 * finally sees.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/reader_stream.h"
#include "platform/posix_file_system.h"
#include "unit/failing_file_system.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

// Everything a stream over `reader` delivers, and whether it ended in a
// read error.
std::pair<std::string, bool> ReadAll(FileReader& reader) {
  ReaderStream in(reader);
  std::string bytes;
  char piece[1000];
  // A short last piece sets failbit but still has a gcount above zero, so it is appended; the
  // following read returns zero and ends the loop.
  while (in.read(piece, sizeof piece).gcount() > 0)
    bytes.append(piece, static_cast<std::size_t>(in.gcount()));
  // bad() separates a read error from a plain end of file.
  return {bytes, in.bad()};
}

TEST(PosixFileSystemTest, TellsWhatAPathNames) {
  test::TempDir dir;
  dir.Write("a.htm", "12345");
  struct Case {
    std::string path;
    FileKind kind;
    std::uintmax_t size;
  } cases[] = {
      {dir.Path("a.htm"), FileKind::Regular, 5},
      {dir.Path("none.htm"), FileKind::Missing, 0},
      {dir.Path(""), FileKind::Directory, 0},
      {"/dev/null", FileKind::Other, 0},
  };
  for (const Case& c : cases) {
    // A missing path reports size 0, and /dev/null counts as Other, not Regular.
    const FileInfo info = PosixFileSystem().Stat(c.path);
    EXPECT_EQ(info.kind, c.kind) << c.path;
    EXPECT_EQ(info.size, c.size) << c.path;
  }
  EXPECT_EQ(PosixFileSystem().OpenForReading(dir.Path("none.htm")), nullptr);
}

TEST(PosixFileSystemTest, ReadsAFileLargerThanOneBufferToItsEnd) {
  test::TempDir dir;
  std::string bytes;
  // Bytes cycle through 0 to 250, so a skipped or repeated block shows as a mismatch.
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i % 251);
  auto reader = PosixFileSystem().OpenForReading(dir.Write("a.bin", bytes));
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(ReadAll(*reader), std::make_pair(bytes, false));
}

TEST(PosixFileSystemTest, AReplacementOnlyCountsOnceCommitted) {
  test::TempDir dir;
  const std::string path = dir.Write("a.htm", "old");
  {
    // Dropping the writer without Commit leaves the old content and no temporary file.
    auto abandoned = PosixFileSystem().OpenForReplacing(path);
    ASSERT_NE(abandoned, nullptr);
    EXPECT_TRUE(abandoned->Write("new"));
  }
  EXPECT_EQ(dir.Read("a.htm"), "old");
  EXPECT_EQ(dir.EntryCount(), 1);
  auto writer = PosixFileSystem().OpenForReplacing(path);
  EXPECT_TRUE(writer->Write("new") && writer->Commit());
  EXPECT_EQ(dir.Read("a.htm"), "new");
}

// The doubles other tests put in the platform's place.
TEST(FailingFileSystemTest, AReadErrorEndsTheStreamAsBadAfterTheBytesBeforeIt) {
  test::TempDir dir;
  const std::string bytes(9000, 'x');
  const std::string path = dir.Write("a.htm", bytes);
  test::FailingFileSystem files;
  // The bytes before the error offset arrive, then the stream ends bad, whether the offset is 0,
  // inside a block or at 4096.
  for (std::size_t at : {std::size_t{0}, std::size_t{3000}, std::size_t{4096}}) {
    files.read_error_at = at;
    auto reader = files.OpenForReading(path);
    EXPECT_EQ(ReadAll(*reader), std::make_pair(bytes.substr(0, at), true)) << at;
  }
  // 9000 is the file's length, so the end of file is reached before the error and the stream ends
  // cleanly.
  files.read_error_at = 9000;  // the end comes first
  auto reader = files.OpenForReading(path);
  EXPECT_EQ(ReadAll(*reader), std::make_pair(bytes, false));
}

TEST(FailingFileSystemTest, AFullDiskFailsTheWriteThatCrossesItAndEveryOneAfter) {
  test::TempDir dir;
  const std::string path = dir.Write("a.htm", "old");
  test::FailingFileSystem files;
  // The limit counts bytes across all writers from the same object: 3 bytes fit, and the next 4
  // would reach 7, past 5.
  files.disk_full_at = 5;
  auto first = files.OpenForReplacing(dir.Path("b.htm"));
  EXPECT_TRUE(first->Write("abc") && first->Commit());
  auto second = files.OpenForReplacing(path);
  EXPECT_FALSE(second->Write("defg"));
  // Once full, even an empty write and the commit fail, and the target keeps its old content.
  EXPECT_FALSE(second->Write(""));
  EXPECT_FALSE(second->Commit());
  EXPECT_EQ(dir.Read("a.htm"), "old");
}

}  // namespace
}  // namespace vix
