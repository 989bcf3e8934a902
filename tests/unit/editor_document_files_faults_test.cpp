#include <gtest/gtest.h>

#include <string>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "furniture/status_line.h"
#include "unit/failing_file_system.h"
#include "unit/fake_platform.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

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
