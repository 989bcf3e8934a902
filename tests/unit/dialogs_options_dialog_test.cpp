/*
 * Tests the options dialog in three ways. First, that each check box maps to its AppSettings
 * switch. Second, that EditOptions writes the switches back only on OK, while the browser and tag
 * colour buttons take effect at once. Third, how ChooseBrowserPath picks the directory its file
 * chooser starts in and keeps the chosen path. The fixture plays the user through the
 * FakePlatform's dialog_answer callback, which clicks controls through the template's on_click and
 * returns OK or Cancel.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/browser_path_choice.h"
#include "dialogs/options_dialog.h"
#include "fake_platform.h"
#include "temp_dir.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// These are the ids of the browser path button and the tag colours button inside the options
// dialog.
constexpr ControlId kBrowser = 3, kTagColors = 4;

struct OptionsDialogTest : testing::Test {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colors;
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  // It is declared after settings, colors and picker so that the members it is built from are
  // already constructed.
  OptionsTargets targets{settings, colors, picker};

  // Answers the options dialog: clicks `clicks`, switches 101 off, then OK
  // or Cancel. Other dialogs are confirmed unchanged.
  void Answer(std::vector<ControlId> clicks, bool ok) {
    // clicks and ok are captured by value because the callback runs after Answer has returned.
    platform.dialog_answer = [this, clicks, ok](const DialogTemplate& d, DialogValues& v) {
      if (d.name != "options") return true;
      for (ControlId id : clicks) d.on_click(v, id, platform);
      // backup_files starts true, so clearing 101 shows whether the switches were read back or
      // left alone.
      v.SetChecked(101, false);
      return ok;
    };
  }
};

TEST_F(OptionsDialogTest, EachSwitchHasItsCheckBox) {
  // Pointers to members pair each check box id with the switch it edits, so one loop covers all
  // four.
  const std::vector<std::pair<ControlId, bool AppSettings::*>> rows = {
      {101, &AppSettings::backup_files},
      {102, &AppSettings::reopen_windows},
      {103, &AppSettings::wrap_text},
      {104, &AppSettings::colour_tags}};
  for (auto [id, field] : rows) {
    AppSettings original;
    // A non-default browser path makes the whole-record comparison also catch any change to a
    // field that has no check box.
    original.browser_path = "/usr/bin/browser";
    DialogValues values = OptionsToValues(original);
    EXPECT_EQ(values.Checked(id), original.*field) << id;
    values.SetChecked(id, !values.Checked(id));
    AppSettings read = original;
    OptionsFromValues(values, read);
    AppSettings expected = original;
    // Only the toggled switch may differ from the original; every other field must come back as it
    // was.
    expected.*field = !(original.*field);
    EXPECT_EQ(read, expected) << id;
  }
}

TEST_F(OptionsDialogTest, SwitchesComeBackOnOkOnly) {
  Answer({}, false);
  EXPECT_FALSE(EditOptions(platform, targets));
  EXPECT_TRUE(settings.backup_files);

  // With Cancel, backup_files stayed true. With OK, the cleared check box reaches the settings.
  Answer({}, true);
  EXPECT_TRUE(EditOptions(platform, targets));
  EXPECT_FALSE(settings.backup_files);
}

TEST_F(OptionsDialogTest, ButtonsActAtOnceEvenWhenTheDialogIsCancelled) {
  platform.files = {std::string("/opt/web/browser")};
  platform.colors = {MakeRgb(255, 0, 0)};
  // The options answer clicks both buttons and then cancels. The tag colours dialog opened by
  // kTagColors is answered by clicking its button 102 and OK, which uses the one queued colour.
  platform.dialog_answer = [this](const DialogTemplate& d, DialogValues& v) {
    if (d.name == "tagscol") {
      d.on_click(v, 102, platform);
      return true;
    }
    d.on_click(v, kBrowser, platform);
    d.on_click(v, kTagColors, platform);
    v.SetChecked(101, false);
    return false;
  };
  EXPECT_FALSE(EditOptions(platform, targets));
  EXPECT_EQ(settings.browser_path, "/opt/web/browser");
  EXPECT_EQ(colors.tags, MakeRgb(255, 0, 0));
  // The cancelled options dialog drops the cleared 101, yet the browser path and the tags colour
  // set by the buttons stay.
  EXPECT_TRUE(settings.backup_files);
}

// Records the current directory the open dialog starts in.
struct DirectoryPlatform : test::FakePlatform {
  std::string start_directory;
  // The current directory is recorded at the moment the chooser opens, which shows where
  // ChooseBrowserPath moved to.
  std::optional<std::string> ChooseFile(FileDialogKind kind, std::string_view start) override {
    start_directory = fs::current_path().string();
    return FakePlatform::ChooseFile(kind, start);
  }
};

TEST(ChooseBrowserPath, LongStoredPathGivesTheStartDirectoryWhichIsRestored) {
  test::TempDir dir;
  fs::create_directory(dir.Path("bin"));
  // The path is made canonical so that it compares equal to current_path even when the temporary
  // directory lies behind a symbolic link.
  const std::string bin = fs::canonical(dir.Path("bin")).string();
  const std::string before = fs::current_path().string();
  DirectoryPlatform platform;
  AppSettings settings;

  settings.browser_path = bin + "/browser";
  // No file is queued, so nothing is chosen. The call returns false and the stored path stays.
  EXPECT_FALSE(ChooseBrowserPath(platform, settings));  // cancelled
  EXPECT_EQ(platform.start_directory, bin);
  EXPECT_EQ(settings.browser_path, bin + "/browser");
  // The working directory is back where it was after the chooser closes.
  EXPECT_EQ(fs::current_path().string(), before);

  settings.browser_path = "/bin/firefox";  // 12 characters: not a start
  platform.files = {std::string("/bin/other")};
  EXPECT_TRUE(ChooseBrowserPath(platform, settings));
  // A path too short to give a start leaves the chooser in the current directory.
  EXPECT_EQ(platform.start_directory, before);
  EXPECT_EQ(settings.browser_path, "/bin/other");
}

TEST(ChooseBrowserPath, ALongPathIsKeptWhole) {
  test::FakePlatform platform;
  AppSettings settings;
  // This path is 121 characters long, and the chosen path must be stored without being cut.
  const std::string long_path = "/" + std::string(120, 'x');
  platform.files = {long_path};
  EXPECT_TRUE(ChooseBrowserPath(platform, settings));
  EXPECT_EQ(settings.browser_path, long_path);
}

}  // namespace
}  // namespace vix
