#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "furniture/status_line.h"
#include "unit/failing_file_system.h"
#include "unit/fake_platform.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

std::string Repeat(std::string_view unit, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += unit;
  out.resize(bytes);
  return out;
}

// A document window over one file, read through a file system with faults.
struct LoadFixture {
  test::FakePlatform platform;
  test::FailingFileSystem disk;
  test::TempDir dir;
  StatusLine status;
  AppSettings settings;
  DocumentFiles files{status, settings};

  LoadFixture() { platform.file_system = &disk; }
  std::size_t IncompleteMessages() const {
    std::size_t n = 0;
    for (const auto& m : platform.messages) n += m.text.ends_with("se nepodařilo otevřít celý.");
    return n;
  }
  std::size_t Questions() const {
    std::size_t n = 0;
    for (const auto& m : platform.messages)
      n += m.caption == "Vix" && m.buttons == MessageButtons::YesNoDefaultNo;
    return n;
  }
};

struct LoadCase {
  const char* what;
  std::string bytes;
  std::optional<std::size_t> read_error_at;
  bool complete;
};

// A load that could not take the whole file says so and is remembered, and
// Save then asks first: No (the default) leads to Save As and leaves the
// file as it was; only Yes writes the shorter text, after which the
// document is whole again.
TEST(DocumentFilesFaultsTest, AnIncompleteLoadIsNeverSavedUnasked) {
  const LoadCase cases[] = {
      {"DOS, EIO at 3,000", Repeat("line of a DOS file\r\n", 29000), 3000, false},
      {"UNIX, EIO at 3,000", Repeat("line of a UNIX file\n", 29000), 3000, false},
      {"UNIX, past the limit as CR LF", Repeat("abcdefgh\n", 63990), std::nullopt, false},
      {"UTF-16", Repeat(std::string("<\0p\0>\0\r\0\n\0", 10), 12504), std::nullopt, false},
      {"all NUL", std::string(5000, '\0'), std::nullopt, false},
      {"NUL in a DOS line", std::string("a\r\nb\0c\r\n", 8), std::nullopt, false},
      {"DOS, whole", Repeat("line\r\n", 30000), std::nullopt, true},
      {"UNIX, whole", Repeat("line\n", 30000), std::nullopt, true},
  };
  for (const LoadCase& c : cases) {
    for (bool yes : {false, true}) {
      LoadFixture f;
      f.disk.read_error_at = c.read_error_at;
      DocumentWindow doc(f.platform, f.dir.Write("a.htm", c.bytes));
      f.files.ReadFile(doc);
      EXPECT_EQ(doc.Disk().incomplete, !c.complete) << c.what;
      EXPECT_EQ(f.IncompleteMessages(), c.complete ? 0u : 1u) << c.what;

      if (yes) f.platform.answers = {MessageAnswer::Yes};
      const bool saved = f.files.Save(doc);
      EXPECT_EQ(f.Questions(), c.complete ? 0u : 1u) << c.what;
      if (!c.complete && !yes) {
        EXPECT_FALSE(saved) << c.what;  // Save As was offered and cancelled
        EXPECT_EQ(f.dir.Read("a.htm"), c.bytes) << c.what;
        EXPECT_TRUE(doc.Disk().incomplete) << c.what;
      } else {
        EXPECT_TRUE(saved) << c.what;
        EXPECT_FALSE(doc.Disk().incomplete) << c.what;
      }
    }
  }
}

// A file that never ends (a huge sparse file reads as NUL bytes) is read
// only as far as the text could ever need.
TEST(DocumentFilesFaultsTest, ReadingStopsWhereTheTextCannotTakeMore) {
  LoadFixture f;
  const std::string path = f.dir.Path("huge.htm");
  ASSERT_EQ(::truncate(f.dir.Write("huge.htm", "").c_str(), 16LL << 30), 0);
  DocumentWindow doc(f.platform, path);
  f.files.ReadFile(doc);
  EXPECT_TRUE(doc.Disk().incomplete);
  EXPECT_EQ(f.IncompleteMessages(), 1u);
  EXPECT_LT(f.disk.bytes_read, 1u << 20);
}

// A FIFO, device or directory is neither read as a document nor replaced
// by Save As; the message comes at once, and the node stays what it was.
TEST(DocumentFilesFaultsTest, OnlyRegularFilesAreReadOrReplaced) {
  LoadFixture f;
  const std::string fifo = f.dir.Path("pipe.htm");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& node : {fifo, std::string("/dev/null"), f.dir.Path("")}) {
    DocumentWindow opened(f.platform, node);
    f.files.ReadFile(opened);  // a FIFO with no writer would block here
    EXPECT_TRUE(opened.IsUntitled()) << node;
    EXPECT_EQ(f.platform.messages.back().caption, kOpenCaption) << node;

    DocumentWindow doc(f.platform, "");
    doc.InsertText("text");
    f.platform.files = {node};
    f.platform.answers = {MessageAnswer::Yes};  // were "Zaměnit?" asked
    EXPECT_FALSE(f.files.SaveAs(doc)) << node;
    EXPECT_EQ(f.platform.messages.back().caption, kWriteErrorCaption) << node;
  }
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The backup is written like a document: a full disk leaves the previous
// backup as it was; a good one replaces it and keeps the document's mode.
TEST(DocumentFilesFaultsTest, ABackupOntoAFullDiskKeepsTheOldBackup) {
  for (bool full : {true, false}) {
    LoadFixture f;
    f.dir.Write("a.bak", "previous backup");
    const std::string path = f.dir.Write("a.htm", "current file");
    ::chmod(path.c_str(), 0600);
    if (full) f.disk.disk_full_at = 3;
    f.files.MakeBackup(f.disk, path);
    EXPECT_EQ(f.dir.Read("a.bak"), full ? "previous backup" : "current file") << full;
    EXPECT_EQ(f.dir.EntryCount(), 2) << full;
    struct stat st {};
    ::stat(f.dir.Path("a.bak").c_str(), &st);
    if (!full) {
      EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
  }
}

// Saves are written in pieces; wherever the disk fills, the file on disk
// keeps its old content and the user hears of it.
TEST(DocumentFilesFaultsTest, ASaveOntoAFullDiskKeepsTheOldFile) {
  for (std::size_t full_at : {0, 1, 1023, 1024, 1025, 10010}) {
    test::FakePlatform platform;
    test::FailingFileSystem disk;
    disk.disk_full_at = full_at;
    platform.file_system = &disk;
    test::TempDir dir;
    StatusLine status;
    AppSettings settings;
    settings.backup_files = false;
    DocumentFiles files{status, settings};
    DocumentWindow doc(platform, dir.Write("a.htm", "old content"));
    files.ReadFile(doc);
    doc.InsertText(std::string(10000, 'x'));  // 10,011 bytes to write

    EXPECT_FALSE(files.Save(doc)) << full_at;
    EXPECT_TRUE(doc.IsModified()) << full_at;
    EXPECT_EQ(dir.Read("a.htm"), "old content") << full_at;
    EXPECT_EQ(dir.EntryCount(), 1) << full_at;
    ASSERT_EQ(platform.messages.size(), 1u) << full_at;
    EXPECT_EQ(platform.messages[0].caption, kWriteErrorCaption);
  }
}

}  // namespace
}  // namespace vix
