#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/current_directory_keeper.h"
#include "platform/current_directory.h"
#include "tools/file_dialog_model.h"
#include "unit/fake_platform.h"
#include "unit/image_fixtures.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

using Names = std::vector<std::string>;

// A directory of pages, pictures, a hidden file and directory, and two
// levels of subdirectories; the test runs in it and gets its own current
// directory back afterwards.
class FileDialogModelTest : public ::testing::Test {
 protected:
  FileDialogModelTest() {
    for (const char* name : {"index.htm", "Page.HTML", "notes.txt", "README", ".hidden.htm"})
      dir_.Write(name, "x");
    dir_.Write("pic.gif", test::GifHeader("89a", 120, 60, 0x83) + test::GifImage(120, 60, 0, 20) +
                              test::kGifTrailer);
    dir_.Write("photo.jpg", test::BaselineJpeg(640, 480, 3));
    for (const char* sub : {"sub/deeper", "Sub2", ".git"})
      std::filesystem::create_directories(dir_.Path(sub));
    dir_.Write("sub/old.htm", "x");
    SetCurrentDirectory(dir_.Path(""));
    d_ = CurrentDirectory();
  }
  std::string At(const std::string& relative) const { return d_ + "/" + relative; }

  CurrentDirectoryKeeper keeper_;
  test::TempDir dir_;
  test::FakePlatform platform_;
  std::string d_;
};

TEST_F(FileDialogModelTest, ListsMatchingFilesAndDirectoriesWithAWayUp) {
  FileDialogModel dialog(FileDialogKind::Open, "*.htm", platform_);
  EXPECT_EQ(dialog.Directory(), d_);
  EXPECT_EQ(dialog.FileNames(), (Names{"index.htm", "Page.HTML"}));
  EXPECT_EQ(dialog.DirectoryNames(), (Names{"..", "sub", "Sub2"}));
  EXPECT_EQ(dialog.NameText(), "*.htm");
  EXPECT_EQ(dialog.FileSpec(), "*.htm");
  EXPECT_EQ(dialog.DefaultExtension(), ".htm");
  EXPECT_EQ(dialog.InfoLine(), "");

  FileDialogModel image(FileDialogKind::Image, At("sub/*.gif"), platform_);
  EXPECT_EQ(CurrentDirectory(), At("sub"));
  EXPECT_EQ(image.FileNames(), Names{});
  EXPECT_EQ(image.DirectoryNames(), (Names{"..", "deeper"}));

  FileDialogModel chooser(FileDialogKind::Directory, d_ + "/", platform_);
  EXPECT_EQ(chooser.FileNames(), Names{});
  EXPECT_EQ(chooser.DirectoryNames(), (Names{"..", "sub", "Sub2"}));
  EXPECT_TRUE(chooser.EnterDirectory("/"));
  EXPECT_NE(chooser.DirectoryNames().front(), "..");  // the root has no way up
}

TEST_F(FileDialogModelTest, AStartThatCannotBeListedOpensTheCurrentDirectory) {
  FileDialogModel dialog(FileDialogKind::Save, At("nowhere/*.htm"), platform_);
  EXPECT_EQ(dialog.Directory(), d_);
  EXPECT_EQ(dialog.FileSpec(), "*.*");
  EXPECT_EQ(dialog.FileNames(),
            (Names{"index.htm", "notes.txt", "Page.HTML", "photo.jpg", "pic.gif", "README"}));
  EXPECT_EQ(dialog.DefaultExtension(), ".htm");
}

// Each row: the dialog, its start, the names typed one after another, each
// followed by OK; what the last OK returned (nothing: the dialog stayed
// open), and where the dialog and the process then are.
TEST_F(FileDialogModelTest, OkRules) {
  struct Case {
    FileDialogKind kind;
    const char* start;
    std::vector<const char*> typed;
    std::optional<const char*> chosen;  // relative to the test directory
    const char* directory;
    const char* name_after = nullptr;  // the name field, when the dialog stays open
  };
  using K = FileDialogKind;
  const Case cases[] = {
      // A typed directory is entered, and a name is then taken there.
      {K::Open, "*.htm", {"sub"}, std::nullopt, "sub", "*.htm"},
      {K::Open, "*.htm", {"sub", "old"}, "sub/old.htm", "sub"},
      {K::Open, "*.htm", {"sub/"}, std::nullopt, "sub", "*.htm"},
      {K::Open, "*.htm", {"sub/deeper/.."}, std::nullopt, "sub", "*.htm"},
      // The default extension goes to a name without one; case is kept.
      {K::Open, "*.htm", {"index"}, "index.htm", ""},
      {K::Save, "*.htm", {"Index"}, "Index.htm", ""},
      {K::Save, "*.htm", {"a.b"}, "a.b", ""},
      {K::Save, "*.txt", {"sub/notes"}, "sub/notes.txt", ""},
      {K::Open, "*", {"README"}, "README", ""},
      {K::Open, "*.*", {"README"}, "README", ""},
      {K::Open, "*.htm", {"./sub/../index.htm"}, "index.htm", ""},
      // A pattern lists there and stays open.
      {K::Open, "*.htm", {"*.txt"}, std::nullopt, "", "*.txt"},
      {K::Image, "*.gif", {"sub/*.htm"}, std::nullopt, "sub", "*.htm"},
      // A directory that cannot be listed changes nothing.
      {K::Open, "*.htm", {"nowhere/"}, std::nullopt, "", "nowhere/"},
      {K::Open, "*.htm", {"index.htm/"}, std::nullopt, "", "index.htm/"},
      // A missing file is returned; the caller reports it.
      {K::Open, "*.htm", {"missing"}, "missing.htm", ""},
      // An empty name field: OK is grey.
      {K::Open, "*.htm", {""}, std::nullopt, "", ""},
      // The directory chooser returns where it stands.
      {K::Directory, "", {"sub/deeper"}, "sub/deeper", "sub/deeper"},
      {K::Directory, "sub/", {""}, "sub", "sub"},
      {K::Directory, "", {"nowhere"}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SetCurrentDirectory(d_);
    FileDialogModel dialog(c.kind, c.start, platform_);
    std::optional<std::string> chosen;
    for (const char* typed : c.typed) {
      if (c.kind == K::Directory) {
        if (!dialog.EnterDirectory(typed)) continue;
      } else {
        dialog.SetNameText(typed);
      }
      chosen = dialog.PressOk();
    }
    const std::string where = std::string(c.start) + " " + c.typed.back();
    EXPECT_EQ(chosen, c.chosen ? std::optional(At(*c.chosen)) : std::nullopt) << where;
    const std::string directory = *c.directory ? At(c.directory) : d_;
    EXPECT_EQ(dialog.Directory(), directory) << where;
    EXPECT_EQ(CurrentDirectory(), directory) << where;
    if (c.name_after) {
      EXPECT_EQ(dialog.NameText(), c.name_after) << where;
    }
  }
}

TEST_F(FileDialogModelTest, ListsSelectAndOpenAsTheMouseAndKeysDo) {
  FileDialogModel dialog(FileDialogKind::Open, "*.htm", platform_);
  dialog.SelectFile(1);
  EXPECT_EQ(dialog.NameText(), "Page.HTML");
  EXPECT_TRUE(dialog.OkEnabled());
  dialog.SetNameText("");
  EXPECT_FALSE(dialog.OkEnabled());

  // A directory selected shows with the pattern; OK in the list enters it.
  dialog.SelectDirectory(1);
  EXPECT_EQ(dialog.NameText(), "sub/*.htm");
  EXPECT_EQ(dialog.PressOk(FileDialogFocus::DirectoryList), std::nullopt);
  EXPECT_EQ(CurrentDirectory(), At("sub"));
  EXPECT_EQ(dialog.FileNames(), Names{"old.htm"});

  // OK in the directory list never closes, even on a file's name.
  dialog.SetNameText("old.htm");
  EXPECT_EQ(dialog.PressOk(FileDialogFocus::DirectoryList), std::nullopt);

  EXPECT_TRUE(dialog.OpenParentDirectory());
  EXPECT_EQ(dialog.Directory(), d_);
  EXPECT_TRUE(dialog.OpenDirectory(2));  // "Sub2"
  EXPECT_EQ(dialog.Directory(), At("Sub2"));
  EXPECT_TRUE(dialog.OpenDirectory(0));  // ".."
  EXPECT_EQ(dialog.Directory(), d_);
  EXPECT_EQ(dialog.FileNames(), Names{});  // still listing "old.htm"
  dialog.SetNameText("*.htm");
  EXPECT_EQ(dialog.PressOk(), std::nullopt);
  EXPECT_EQ(dialog.ChooseFile(0), At("index.htm"));
}

TEST_F(FileDialogModelTest, ImageFiltersAndTheInformationLine) {
  FileDialogModel dialog(FileDialogKind::Image, "*.gif", platform_);
  EXPECT_EQ(dialog.FileNames(), Names{"pic.gif"});
  dialog.ShowImageFilter(ImageFilter::Jpeg);
  EXPECT_EQ(dialog.NameText(), "*.jpg");
  EXPECT_EQ(dialog.FileNames(), Names{"photo.jpg"});
  dialog.SelectFile(0);
  EXPECT_EQ(dialog.InfoLine(), "Rozměry: 640 x 480 x 16 mil. barev  (0 kB)");
  EXPECT_EQ(dialog.LastImage().width, 640);
  EXPECT_EQ(dialog.LastImage().height, 480);
  dialog.SetNameText("p*");
  EXPECT_EQ(dialog.InfoLine(), "");
  EXPECT_EQ(dialog.LastImage().width, 0);
  dialog.SetNameText("pic.gif");
  EXPECT_EQ(dialog.InfoLine(), "Rozměry: 120 x 60 x 16 barev  (0 kB)");
  dialog.SetNameText("missing.gif");
  EXPECT_EQ(dialog.InfoLine(), "");
  dialog.ShowImageFilter(ImageFilter::All);
  EXPECT_EQ(dialog.FileNames().size(), 6u);
  dialog.ShowImageFilter(ImageFilter::Gif);
  EXPECT_EQ(dialog.FileNames(), Names{"pic.gif"});

  FileDialogModel open(FileDialogKind::Open, "*.htm", platform_);
  open.SetNameText("missing.htm");
  EXPECT_EQ(open.InfoLine(), "Velikost: 0 kB");
  open.SetNameText("sub");
  EXPECT_EQ(open.InfoLine(), "Velikost: 0 kB");
  open.SetNameText("index.htm");
  EXPECT_TRUE(open.InfoLine().ends_with("  (0 kB)")) << open.InfoLine();
  open.SetNameText("*.txt");
  EXPECT_EQ(open.InfoLine(), "");
}

}  // namespace
}  // namespace vix
