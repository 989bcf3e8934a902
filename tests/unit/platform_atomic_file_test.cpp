#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/atomic_file.h"
#include "temp_dir.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// Makes every write beyond `bytes` fail with EFBIG, even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

bool WriteWhole(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  return file.Open() && file.Write(bytes) && file.Commit();
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(AtomicFileTest, ReplacesContentAndKeepsPermissionBits) {
  test::TempDir dir;
  const std::string path = dir.Write("a.htm", "old content");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteWhole(path, "new"));
  EXPECT_EQ(dir.Read("a.htm"), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(dir.EntryCount(), 1);  // no temporary file left behind
}

TEST(AtomicFileTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
  test::TempDir dir;
  dir.Write("real.htm", "old");
  fs::create_symlink("real.htm", dir.Path("link.htm"));
  ASSERT_TRUE(WriteWhole(dir.Path("link.htm"), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.Path("link.htm")));
  EXPECT_EQ(dir.Read("real.htm"), "new");
  // A dangling link gets the file it points to.
  fs::create_symlink("later.htm", dir.Path("dangling.htm"));
  ASSERT_TRUE(WriteWhole(dir.Path("dangling.htm"), "made"));
  EXPECT_EQ(dir.Read("later.htm"), "made");
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldContentAndRemovesTheTemporaryFile) {
  test::TempDir dir;
  const std::string path = dir.Write("a.htm", "old content");
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(WriteWhole(path, std::string(10000, 'x')));
  }
  EXPECT_EQ(dir.Read("a.htm"), "old content");
  EXPECT_EQ(dir.EntryCount(), 1);
}

TEST(AtomicFileTest, FailsWhereNoFileCanBeMade) {
  test::TempDir dir;
  fs::create_directory(dir.Path("sub"));
  EXPECT_FALSE(WriteWhole(dir.Path("sub"), "x"));  // a directory is not replaced
  EXPECT_TRUE(fs::is_directory(dir.Path("sub")));
  EXPECT_EQ(dir.EntryCount(), 1);
  EXPECT_FALSE(WriteWhole(dir.Path("missing/a.htm"), "x"));
}

TEST(AtomicFileTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  test::TempDir dir;
  const std::string path = dir.Write("a.htm", "old");
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_FALSE(WriteWhole(path, "new"));
  EXPECT_EQ(dir.Read("a.htm"), "old");
}

}  // namespace
}  // namespace vix

namespace vix {
namespace {

// A user outside the file's group may write it (others may), but the new
// file can only get that user's own group: the old group's right to write
// must not pass to it. Needs root to make the file and become that user.
TEST(AtomicFileTest, ANewGroupDoesNotInheritTheOldGroupsWriteBit) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  test::TempDir dir;
  fs::permissions(dir.Path(""), fs::perms::all);
  const std::string path = dir.Write("a.htm", "old");
  ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // nobody: in neither the file's owner nor its group.
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    AtomicFile file(path);
    ::_exit(file.Open() && file.Write("new") && file.Commit() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_NE(st.st_gid, 0u);
  EXPECT_EQ(st.st_mode & 0777, 0646u);
}

}  // namespace
}  // namespace vix
