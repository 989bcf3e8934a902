/*
 * Tests how a chosen picture becomes a URL in the page. It covers RelativeImageUrl,
 * RefusedAsPicture, ImagePatternAfter and the image name button's text and pick. ChooseImageUrl
 * first makes an unnamed document get a name through Save As. It then opens the image file dialog
 * in the last picture's directory with a matching pattern, restores the current directory
 * afterwards and remembers the path chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/image_name_button.h"
#include "dialogs/image_url.h"
#include "fake_platform.h"
#include "temp_dir.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

struct UrlCase {
  const char* document;
  const char* picture;
  const char* url;
};

TEST(ImageUrlTest, PictureUrlIsRelativeToTheDocumentsDirectory) {
  // Paths are compared by whole components and with case: /w/a/b/index.htm and /w/pic.gif share
  // only /w, leaving two document directories to climb, so the URL is ../../pic.gif.
  const UrlCase cases[] = {
      // A sibling directory; the picture's case is kept.
      {"/home/u/web/doc/index.htm", "/home/u/web/img/Logo.GIF", "../img/Logo.GIF"},
      {"/w/doc/index.htm", "/w/doc/a.gif", "a.gif"},
      {"/w/index.htm", "/w/sub/pic.gif", "sub/pic.gif"},
      {"/w/a/b/index.htm", "/w/pic.gif", "../../pic.gif"},
      // A directory named like the document is not cut at the difference.
      {"/w/index.htm", "/w/index/e.gif", "index/e.gif"},
      {"/w/doc1/a.htm", "/w/doc2/b.gif", "../doc2/b.gif"},
      // Names differing only in case are different directories.
      {"/w/Img/a.htm", "/w/img/b.gif", "../img/b.gif"},
      // Only the root in common: up to it and down again.
      {"/home/u/a.htm", "/srv/b.gif", "../../srv/b.gif"},
      {"/a.htm", "/pics/b.gif", "pics/b.gif"},
      // The document itself: its bare name.
      {"/w/a.gif", "/w/a.gif", "a.gif"},
  };
  for (const UrlCase& c : cases)
    EXPECT_EQ(RelativeImageUrl(c.document, c.picture), c.url) << c.document << " " << c.picture;
}

TEST(ImageUrlTest, HtmNamesAreRefusedAndTheLastPictureChoosesThePattern) {
  // A name ending in htm in any case is refused even without a dot ("aHtm"); ".html" and a
  // directory named htm are not.
  for (const char* name : {"/w/a.htm", "/w/A.HTM", "/w/aHtm"}) EXPECT_TRUE(RefusedAsPicture(name));
  for (const char* name : {"/w/a.html", "/w/a.gif", "/w/htm/a.jpg"})
    EXPECT_FALSE(RefusedAsPicture(name)) << name;
  // The pattern is *.jpg only when the last picture's own extension is jpg in any case; none,
  // ".jpeg" or a ".jpg" directory give *.gif.
  EXPECT_EQ(ImagePatternAfter(""), "*.gif");
  EXPECT_EQ(ImagePatternAfter("/w/a.JPG"), "*.jpg");
  EXPECT_EQ(ImagePatternAfter("/w/a.jpeg"), "*.gif");
  EXPECT_EQ(ImagePatternAfter("/w.jpg/a.gif"), "*.gif");
}

TEST(ImageNameButtonTest, LongNamesShowTheirLastTwentyCharacters) {
  ControlValue button;
  // An undefined button shows "-".
  EXPECT_EQ(ImageNameShown(button), "-");
  button.defined = true;
  button.text = "obr/logo.gif";
  EXPECT_EQ(ImageNameShown(button), "obr/logo.gif");
  button.text = "12345678901234567890";
  EXPECT_EQ(ImageNameShown(button), "12345678901234567890");
  button.text = "../../obrazky/velke/fotka-1997.jpg";
  // Names over 20 characters show "..." and their last 20: "velke/fotka-1997.jpg" is exactly 20.
  EXPECT_EQ(ImageNameShown(button), "...velke/fotka-1997.jpg");
}

TEST(ImageNameButtonTest, APickSetsTheNameCutToItsCapacity) {
  ControlValue button;
  // An empty name from the chooser returns false and leaves the button undefined.
  EXPECT_FALSE(PickImageName(button, [] { return std::string(); }));
  EXPECT_FALSE(button.defined);
  EXPECT_TRUE(PickImageName(button, [] { return std::string(120, 'x'); }));
  EXPECT_TRUE(button.defined);
  EXPECT_EQ(button.text, std::string(kImageNameLimit, 'x'));
}

// Records where the image dialog started: its pattern and the current
// directory at that moment.
struct ImagePlatform : test::FakePlatform {
  std::vector<std::string> starts;
  std::vector<std::string> directories;
  // Checks that the image kind is asked for, and records the pattern and working directory at the
  // call before taking FakePlatform's queued answer.
  std::optional<std::string> ChooseFile(FileDialogKind kind, std::string_view start) override {
    EXPECT_EQ(kind, FileDialogKind::Image);
    starts.emplace_back(start);
    directories.push_back(fs::current_path().string());
    return FakePlatform::ChooseFile(kind, start);
  }
};

struct ChooseImageUrlTest : testing::Test {
  ImagePlatform platform;
  test::TempDir dir;
  std::string document;  // the document's name, "" while it has none
  int saves = 0;
  std::string name_given_by_save;
  std::string last_image_path;
  // The first callback gives the document's name; the second stands for Save As, counting calls
  // and taking name_given_by_save.
  ImageUrlBase base{[this] { return document; },
                    [this] {
                      ++saves;
                      document = name_given_by_save;
                    }};

  std::string Choose() { return ChooseImageUrl(platform, base, last_image_path); }
};

TEST_F(ChooseImageUrlTest, AnUnnamedDocumentIsSavedFirstOrNothingIsChosen) {
  // Ok starts a save that yields no name, so the question is asked again, and Cancel then ends
  // with no URL.
  platform.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
  EXPECT_EQ(Choose(), "");
  EXPECT_EQ(saves, 1);  // Save As gave no name, so the question came again
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(platform.messages[0].caption, "Upozornění");
  EXPECT_EQ(platform.messages[0].text,
            "Aktuální soubor zatím nemá jméno. Pojmenujte ho, prosím, z důvodů určení relativní "
            "cesty k obrazu.");
  EXPECT_TRUE(platform.starts.empty());

  name_given_by_save = "/w/doc/index.htm";
  // Once the save gives a name, the file dialog runs and the URL is relative to that name.
  platform.answers = {MessageAnswer::Ok};
  platform.files = {"/w/img/a.gif"};
  EXPECT_EQ(Choose(), "../img/a.gif");
  EXPECT_EQ(saves, 2);
}

TEST_F(ChooseImageUrlTest, TheDialogStartsWhereTheLastPictureWasAndTheDirectoryComesBack) {
  fs::create_directory(dir.Path("pics"));
  const std::string before = fs::current_path().string();
  document = dir.Path("index.htm");

  platform.files = {dir.Path("pics/Old.JPG")};
  // No picture was chosen before, so the first dialog gets *.gif in the unchanged current
  // directory.
  EXPECT_EQ(Choose(), "pics/Old.JPG");
  EXPECT_EQ(last_image_path, dir.Path("pics/Old.JPG"));

  platform.files = {std::nullopt};
  EXPECT_EQ(Choose(), "");
  EXPECT_EQ(last_image_path, dir.Path("pics/Old.JPG"));  // a cancel changes nothing

  EXPECT_EQ(platform.starts, (std::vector<std::string>{"*.gif", "*.jpg"}));
  EXPECT_EQ(platform.directories[0], before);
  // The second dialog started in the remembered picture's directory, compared as a canonical path.
  EXPECT_EQ(fs::path(platform.directories[1]), fs::canonical(dir.Path("pics")));
  // The current directory is restored after each dialog.
  EXPECT_EQ(fs::current_path().string(), before);
}

TEST_F(ChooseImageUrlTest, AnHtmFileIsRefusedButRemembered) {
  document = "/w/index.htm";
  platform.files = {"/w/other.HTM"};
  // An htm file is refused with an error message, yet it is kept as the last path so the next
  // dialog starts there.
  EXPECT_EQ(Choose(), "");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].caption, "Chyba");
  EXPECT_EQ(platform.messages[0].text, "Chybný vstup");
  EXPECT_EQ(last_image_path, "/w/other.HTM");
}

}  // namespace
}  // namespace vix
