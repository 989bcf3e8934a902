/*
 * Tests reading and writing the binary configuration file in a fresh temporary directory for each
 * test. The fixture builds a new `ConfigurationFile` for each read and write, so nothing is
 * carried over between them except the bytes on disk. A sample with every field changed is
 * round-tripped, and the byte layout is spot-checked at fixed offsets. Damaged, truncated and
 * overlong input is fed back through `SetBytes`. Other tests cover a write that fails, a write
 * through a symbolic link and where the file lives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/config_location.h"
#include "app/configuration_file.h"
#include "unit/fake_platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

class ConfigurationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and different tests from sharing a
    // directory.
    dir_ = fs::temp_directory_path() /
           ("vix-config-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a crashed earlier run may have left, so "no file" tests really start without
    // one.
    fs::remove_all(dir_);
    path_ = dir_ / "sub" / "vix.dsk";  // the directory is made on demand
  }
  void TearDown() override { fs::remove_all(dir_); }

  bool Write(const ConfigurationData& data) {
    return ConfigurationFile(path_, platform_).Write(data);
  }
  ConfigurationData Read() { return ConfigurationFile(path_, platform_).Read(); }

  std::string Bytes() {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void SetBytes(const std::string& bytes) {
    // `trunc` makes a shorter byte string replace the file instead of overwriting only its start.
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path dir_, path_;
  test::FakePlatform platform_;
};

// A state in which every field differs from its default.
ConfigurationData SampleData(int desktop_entries) {
  ConfigurationData d;
  d.main_window = MainWindowAttributes{0x14CF0000, 0x100, -4, 20, 640, 480};
  d.keyboard.zy_swap = true;
  d.keyboard.czech_keyboard = true;
  d.tip_number = 2017;
  d.structure.title = "Moje str\xE1nka";
  d.structure.base_font_size = 5;
  d.structure.Color(StructureColor::kVisitedLink) = MakeRgb(1, 2, 3);
  d.structure.ColorText(StructureColor::kVisitedLink) = "#010203";
  d.structure.background_picture = "img/pozadi.gif";
  d.settings = {false, true, true, false, "/usr/bin/firefox"};
  d.tag_colors.comment = MakeRgb(9, 8, 7);
  d.last_image_path = "/home/jana/obr/a.jpg";
  d.recent_files = {"/a/1.htm", "/a/2.htm", "/a/3.htm", "/a/4.htm", "/a/5.htm", "/a/6.htm"};
  d.search_text = "hledat";
  d.custom_colors[7] = MakeRgb(200, 100, 50);
  d.working_directory = "/home/jana/web";
  d.url_history.RememberUrl("http://example.cz/");
  d.file_search = {"/srv/www", "*.txt", "nadpis"};
  // Each entry differs in name, selection and top line, so a field read into the wrong place fails
  // the comparison.
  for (int i = 0; i < desktop_entries; ++i)
    d.desktop.push_back({"/home/jana/web/" + std::to_string(i) + ".htm",
                         static_cast<std::uint16_t>(10 + i), static_cast<std::uint16_t>(20 + i),
                         static_cast<std::uint16_t>(i)});
  return d;
}

// Reads a little-endian 16-bit word; bytes 0x80 0x02 give 640.
std::uint16_t WordAt(const std::string& bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes[offset]) |
         (static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

TEST_F(ConfigurationFileTest, RoundTripKeepsEveryFieldAndTheSizeFollowsTheDesktop) {
  for (int n : {0, 1, 4}) {
    ConfigurationData data = SampleData(n);
    ASSERT_TRUE(Write(data));
    std::string bytes = Bytes();
    // A fixed part of 4281 bytes plus 86 per desktop entry; with 4 entries that is 4281 + 344 =
    // 4625.
    EXPECT_EQ(bytes.size(), 4281u + 86u * n);
    EXPECT_EQ(Read(), data) << n;
  }
  EXPECT_TRUE(platform_.messages.empty());

  // Spot checks of the layout that other programs' files share.
  std::string bytes = Bytes();
  EXPECT_EQ(bytes.substr(0, 37), std::string("Vix HTML Editor vs 6.1 Desktop file\x1A\0", 37));
  EXPECT_EQ(WordAt(bytes, 53), 640);   // width in the window record
  EXPECT_EQ(WordAt(bytes, 65), 2017);  // tip number
  EXPECT_EQ(bytes.substr(67, 6), "Moje s");
  EXPECT_EQ(WordAt(bytes, 258), 0);  // no .bak files
  EXPECT_EQ(WordAt(bytes, 260), 1);  // reopen windows
  EXPECT_EQ(bytes.substr(371, 8), "/a/1.htm");
  EXPECT_EQ(bytes.substr(938, 6), "hledat");
  EXPECT_EQ(bytes.substr(1126, 18), "http://example.cz/");
  EXPECT_EQ(bytes.substr(4156, 8), "/srv/www");
  // The desktop entry count, left at 4 by the last loop pass.
  EXPECT_EQ(bytes[4280], 4);
  EXPECT_EQ(bytes.substr(4281 + 86, 17), "/home/jana/web/1.");
  // Entry 1 starts 86 bytes after the fixed part, and its selection-start word is 80 bytes into
  // it: 10 + 1 = 11.
  EXPECT_EQ(WordAt(bytes, 4281 + 86 + 80), 11);  // selection start of entry 1
}

TEST_F(ConfigurationFileTest, NoFileGivesDefaultsSilently) {
  ConfigurationData data = Read();
  EXPECT_EQ(data, ConfigurationData{});
  EXPECT_FALSE(data.main_window);
  EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(ConfigurationFileTest, UnusableFilesGiveDefaultsAndTheirMessage) {
  ASSERT_TRUE(Write(SampleData(2)));
  const std::string good = Bytes();
  std::string wrong_letter = good;
  // Changes one letter inside the header text, which must then be rejected as a wrong file.
  wrong_letter[4] = 'h';
  struct Case {
    std::string bytes;
    const char* message;
  } cases[] = {
      {good.substr(0, 36), "Nepodařilo se otevřít konfigurační soubor."},
      {wrong_letter, "Chybný konfigurační soubor!"},
      {good.substr(0, 4281 + 86 + 40), "Chyba při čtení konfiguračního souboru."},
      {good.substr(0, 2000), "Chyba při čtení konfiguračního souboru."},
  };
  for (const Case& c : cases) {
    platform_.messages.clear();
    SetBytes(c.bytes);
    EXPECT_EQ(Read(), ConfigurationData{}) << c.message;
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, c.message);
    EXPECT_EQ(platform_.messages[0].caption, "Vix - Chyba");
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
  }
}

// Only the header text is compared, so bytes 35 and 36 may hold anything.
TEST_F(ConfigurationFileTest, TheTwoBytesAfterTheHeaderTextAreNotChecked) {
  ConfigurationData data = SampleData(1);
  ASSERT_TRUE(Write(data));
  std::string bytes = Bytes();
  bytes[35] = 'X';
  bytes[36] = 'Y';
  SetBytes(bytes);
  EXPECT_EQ(Read(), data);
  EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(ConfigurationFileTest, OnlyTheFirst43BytesOfTheSearchTextAreKept) {
  ConfigurationData data;
  // 60 bytes are written but the field keeps 43.
  data.search_text = std::string(43, 'a') + std::string(17, 'b');
  ASSERT_TRUE(Write(data));
  EXPECT_EQ(Read().search_text, std::string(43, 'a'));
}

TEST_F(ConfigurationFileTest, AFieldWithoutItsNulKeepsWhatItsFieldCanHold) {
  ASSERT_TRUE(Write(ConfigurationData()));
  std::string bytes = Bytes();
  // The structure title (41 bytes) follows the header field and the
  // keyboard, tip and window words; fill it with no NUL at all.
  const std::size_t title = bytes.find(std::string(41, '\0'), 37);
  ASSERT_NE(title, std::string::npos);
  bytes.replace(title, 41, std::string(41, 'T'));
  SetBytes(bytes);
  // A 41-byte field without a NUL yields 40 characters, one fewer than the field.
  EXPECT_EQ(Read().structure.title, std::string(40, 'T'));
}

TEST_F(ConfigurationFileTest, WithReopenOffTheDesktopIsWrittenButNotRead) {
  ConfigurationData data = SampleData(3);
  data.settings.reopen_windows = false;
  ASSERT_TRUE(Write(data));
  // The desktop is still written, so the size grows by 3 × 86 bytes.
  EXPECT_EQ(Bytes().size(), 4281u + 3 * 86u);
  ConfigurationData back = Read();
  EXPECT_TRUE(back.desktop.empty());
  back.desktop = data.desktop;
  EXPECT_EQ(back, data);
}

TEST_F(ConfigurationFileTest, PathsThatDoNotFitTheirFieldAreLeftOutWhole) {
  const std::string fits80 = "/" + std::string(79, 'p');
  const std::string fits79 = "/" + std::string(78, 'q');
  const std::string too_long = "/" + std::string(80, 'x');
  ConfigurationData data;
  data.recent_files = {"/r1", too_long, "/r3", "", "", ""};
  data.last_image_path = fits80;
  data.working_directory = too_long;
  data.settings.browser_path = too_long;
  // The start-directory field holds 79 characters at most, so `fits80` is dropped there although
  // `last_image_path` keeps it.
  data.file_search.start_directory = fits80;  // an 80-byte field: 79 characters at most
  data.structure.background_picture = "../" + std::string(78, 'u');  // a URL of 81
  // Only the 79-character entry is written: `fits80` is too long for this field and the empty name
  // is skipped, hence one 86-byte entry.
  data.desktop = {{fits80, 1, 2, 3}, {fits79, 4, 5, 6}, {"", 0, 0, 0}};
  ASSERT_TRUE(Write(data));
  EXPECT_EQ(Bytes().size(), 4281u + 86u);

  ConfigurationData back = Read();
  // The overlong second path is left out, and the later ones move up to close the gap.
  EXPECT_EQ(back.recent_files, (std::array<std::string, 6>{"/r1", "/r3", "", "", "", ""}));
  EXPECT_EQ(back.last_image_path, fits80);
  EXPECT_EQ(back.working_directory, "");
  EXPECT_EQ(back.settings.browser_path, "");
  EXPECT_EQ(back.file_search.start_directory, "");
  EXPECT_EQ(back.structure.background_picture, "");
  EXPECT_EQ(back.desktop, (std::vector<DesktopEntry>{{fits79, 4, 5, 6}}));
}

TEST_F(ConfigurationFileTest, FailedWriteShowsItsMessageAndLeavesNoPartialFile) {
  // A directory in the file's place makes the write fail.
  fs::create_directories(path_);  // a directory where the file should be
  EXPECT_FALSE(Write(SampleData(1)));
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_EQ(platform_.messages[0].text, "Chyba při zápisu do konfiguračního souboru.");
  EXPECT_EQ(platform_.messages[0].caption, "Chyba");
  EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(fs::is_directory(path_));
  // The parent holds only that directory, so no temporary or partial file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(path_.parent_path()), fs::directory_iterator()),
            1);
}

TEST_F(ConfigurationFileTest, RewriteKeepsPermissionsAndFollowsALink) {
  fs::create_directories(dir_);
  fs::path real = dir_ / "real.dsk";
  path_ = dir_ / "link.dsk";
  ASSERT_TRUE(ConfigurationFile(real, platform_).Write(ConfigurationData{}));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  // The configuration path becomes a link to a file with owner-only permissions.
  fs::create_symlink(real, path_);
  ConfigurationData data = SampleData(2);
  ASSERT_TRUE(Write(data));
  EXPECT_TRUE(fs::is_symlink(path_));
  // The write must go through the link to the real file and keep its permissions, not replace the
  // link or reset the mode.
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ConfigurationFile(real, platform_).Read(), data);
}

// An absolute XDG_CONFIG_HOME is used; a relative one counts as unset and falls back to .config in
// the home directory. The old value is put back afterwards.
TEST(ConfigurationLocation, FollowsXdgConfigHomeWhenAbsolute) {
  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old_xdg ? old_xdg : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ConfigurationFilePath(), fs::path("/tmp/xdg/vix/vix.dsk"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(ConfigurationDirectory(), HomeDirectory() / ".config" / "vix");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ConfigurationDirectory(), HomeDirectory() / ".config" / "vix");
  if (old_xdg) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace vix
