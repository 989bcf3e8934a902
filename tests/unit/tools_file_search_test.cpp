#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "tools/file_search_walk.h"
#include "tools/file_text_matcher.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

constexpr std::size_t kBlock = FileTextMatcher::kBlockSize;

// A file in memory handing out at most `chunk` bytes a read, and failing
// once `fail_after` bytes were read; it may tell its size.
class MemoryReader : public FileReader {
 public:
  MemoryReader(std::string bytes, std::size_t chunk, std::size_t fail_after = std::string::npos,
               std::optional<std::uintmax_t> size = std::nullopt)
      : bytes_(std::move(bytes)), chunk_(chunk), fail_after_(fail_after), size_(size) {}
  std::optional<std::uintmax_t> SizeAtOpen() const override { return size_; }
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    if (at_ >= fail_after_) return std::nullopt;
    const std::size_t n = std::min({size, chunk_, bytes_.size() - at_});
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t chunk_, at_ = 0, fail_after_;
  std::optional<std::uintmax_t> size_;
};

// `text` put into filler bytes so that it starts at `at` of `size` bytes.
std::string FileWith(std::string_view text, std::size_t at, std::size_t size) {
  std::string bytes(size, '.');
  bytes.replace(at, text.size(), text);
  bytes.resize(size);
  return bytes;
}

TEST(FileTextMatcher, FindsTheTextWhereverTheReadsCutIt) {
  struct Case {
    const char* what;
    std::string file;
    std::size_t chunk;  // bytes a read gives at most
    bool found;
  };
  const std::string text = "Nadpis";
  const Case cases[] = {
      {"across the first border", FileWith(text, kBlock - 3, 2 * kBlock), kBlock, true},
      {"ending with the first block", FileWith(text, kBlock - 6, 2 * kBlock), kBlock, true},
      {"starting the second block", FileWith(text, kBlock, 2 * kBlock), kBlock, true},
      {"ending at the last byte", FileWith(text, 3 * kBlock + 10 - 6, 3 * kBlock + 10), kBlock,
       true},
      {"last byte of a file of whole blocks", FileWith(text, 2 * kBlock - 6, 2 * kBlock), kBlock,
       true},
      {"cut off by the file's end", FileWith("Nadpi", kBlock - 5, kBlock), kBlock, false},
      {"short reads", FileWith(text, 40, 100), 7, true},
      {"one byte a read", FileWith(text, 10, 20), 1, true},
      {"file shorter than the text", "Nad", kBlock, false},
      {"empty file", "", kBlock, false},
      {"another case", FileWith("nADPIS", 5, 50), kBlock, true},
      {"letters only fold", FileWith("Nadpjs", 5, 50), kBlock, false},
  };
  FileTextMatcher matcher({text});
  for (const Case& c : cases) {
    MemoryReader file(c.file, c.chunk);
    EXPECT_EQ(matcher.FoundIn(file), c.found) << c.what;
    MemoryReader sized(c.file, c.chunk, std::string::npos, c.file.size());
    EXPECT_EQ(matcher.FoundIn(sized), c.found) << c.what << ", size told";
  }
  // What a file gained after it was opened is not read.
  MemoryReader grown(FileWith(text, kBlock, kBlock + 6), kBlock, std::string::npos, kBlock + 5);
  EXPECT_FALSE(matcher.FoundIn(grown));
}

TEST(FileTextMatcher, FoldsOnlyAToZ) {
  struct Case {
    std::string form, bytes;
    bool found;
  };
  const Case cases[] = {
      {"abc", "xxABCxx", true},
      {"ABC", "xxabcxx", true},
      {"a[c", "xxA{Cxx", false},        // '[' and '{' are no letters
      {"\xE8", "\xC8", false},          // cp1250 č and Č do not meet
      {"\xC4\x8D", "\xC4\x8C", false},  // nor in UTF-8
      {"\xE8x", "a\xE8X", true},
      {"aab", "aaaab", true},  // a partial match that has to be given up
      {"zx", "xz", false},     // the rare byte too near either end
      {"xz", "zx", false},
      {"jaj", "JAj", true},
      {"?", "a?b", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileTextMatcher({c.form}).FoundIn(c.bytes), c.found) << c.form << " in " << c.bytes;
}

TEST(FileTextMatcher, FindsEachFormAndStopsAtAReadError) {
  // A text in cp1250 and in UTF-8; the longer one sets the overlap.
  FileTextMatcher matcher(
      {"\xE8"
       "ar",
       "\xC4\x8D"
       "ar"});
  MemoryReader utf8(FileWith("\xC4\x8D"
                             "AR",
                             kBlock - 2, kBlock + 5),
                    kBlock);
  EXPECT_TRUE(matcher.FoundIn(utf8));
  MemoryReader failing(FileWith("\xE8"
                                "ar",
                                kBlock + 10, kBlock + 20),
                       kBlock, kBlock);
  EXPECT_FALSE(matcher.FoundIn(failing));
  // The buffer is the matcher's: nothing of the file before stays behind.
  MemoryReader after(FileWith("ar", 0, 10), kBlock);
  EXPECT_FALSE(matcher.FoundIn(after));
}

class FileSearchWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const char* dir : {"sub", "sub/deeper", "z", ".hidden", "a-dir"})
      fs::create_directory(tmp_.Path(dir));
    for (const char* file : {"b.htm", "A.HTML", "c.txt", ".dot.htm", "sub/s.htm",
                             "sub/deeper/d.htm", "z/z.htm", ".hidden/h.htm", "a-dir/x.htm"})
      tmp_.Write(file, std::string("text of ") + file);
    fs::create_directory_symlink("..", tmp_.Path("sub/up"));  // a cycle
    fs::create_symlink("sub/s.htm", tmp_.Path("link.htm"));
    ::mkfifo(tmp_.Path("pipe.htm").c_str(), 0600);  // never opened
    root_ = tmp_.Path("");
  }

  FileSearchOutcome Walk(std::string_view spec, FileTextMatcher* matcher = nullptr) {
    entered_.clear();
    const FileSearchProgress progress{
        .entering =
            [this](std::size_t hits, std::string_view dir) {
              entered_.push_back(std::to_string(hits) + " " +
                                 std::string(dir.substr(root_.size())));
            },
        .key_pressed = [this] { return ++polls_ == key_at_poll_; },
    };
    return WalkFileTree(PosixFileSystem(), root_, spec, matcher, progress);
  }

  std::vector<std::string> Hits(const FileSearchOutcome& outcome) const {
    std::vector<std::string> names;
    for (const std::string& hit : outcome.hits) names.push_back(hit.substr(root_.size()));
    return names;
  }

  test::TempDir tmp_;
  std::string root_;
  std::vector<std::string> entered_;
  int polls_ = 0;
  int key_at_poll_ = 0;
};

TEST_F(FileSearchWalk, GoesBreadthFirstPastHiddenNamesAndDirectoryLinks) {
  const FileSearchOutcome outcome = Walk("*.htm");
  EXPECT_EQ(outcome.end, FileSearchEnd::Finished);
  EXPECT_EQ(entered_,
            (std::vector<std::string>{"0 ", "3 a-dir/", "4 sub/", "5 z/", "6 sub/deeper/"}));
  // Sorted by bytes: capitals first.
  EXPECT_EQ(Hits(outcome), (std::vector<std::string>{"A.HTML", "a-dir/x.htm", "b.htm", "link.htm",
                                                     "sub/deeper/d.htm", "sub/s.htm", "z/z.htm"}));
}

TEST_F(FileSearchWalk, ReadsTheFilesForTheText) {
  FileTextMatcher matcher({"OF SUB/S"});
  EXPECT_EQ(Hits(Walk("*.*", &matcher)), (std::vector<std::string>{"link.htm", "sub/s.htm"}));
}

TEST_F(FileSearchWalk, AKeyEndsTheWalkWithTheHitsSoFar) {
  // A poll before the root directory and one before each file read: the
  // third comes before b.htm, the second file, is read.
  FileTextMatcher matcher({"text"});
  key_at_poll_ = 3;
  const FileSearchOutcome outcome = Walk("*.htm", &matcher);
  EXPECT_EQ(outcome.end, FileSearchEnd::KeyPressed);
  EXPECT_EQ(Hits(outcome), (std::vector<std::string>{"A.HTML"}));
  key_at_poll_ = polls_ + 1;  // before the first directory
  EXPECT_TRUE(Walk("*.htm").hits.empty());
}

TEST(FileSearchWalkLimit, StopsAtOneHundredHits) {
  test::TempDir tmp;
  for (int i = 0; i < 130; ++i) tmp.Write("f" + std::to_string(1000 + i) + ".htm", "");
  const FileSearchOutcome outcome =
      WalkFileTree(PosixFileSystem(), tmp.Path(""), "*.htm", nullptr, {});
  EXPECT_EQ(outcome.end, FileSearchEnd::HitLimit);
  ASSERT_EQ(outcome.hits.size(), kFileSearchHitLimit);
  EXPECT_EQ(outcome.hits.back(), tmp.Path("f1099.htm"));
}

}  // namespace
}  // namespace vix
