/*
 * Drives the FileDialog widget with synthetic key presses and emitted signals in a temporary
 * directory. The directory holds a page, a GIF, a JPEG and one subdirectory. Controls are looked
 * up by their object names, such as "100" for the name field and "103" for the directory list.
 * Entering or leaving a directory changes the process's current directory, which the tests check
 * against d_. Chosen() stays empty until Return confirms a file, or a directory in the chooser.
 */
#include "frontends/qt/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "dialogs/current_directory_keeper.h"
#include "platform/current_directory.h"
#include "tests/qt/qt_app.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/image_fixtures.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

// Sends the press and the release straight to the widget, bypassing focus and shortcuts. Key 0
// with text types a character, and the empty default suits keys without text.
void PressKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

class FileDialogWidgetTest : public ::testing::Test {
 protected:
  // The directory then holds index.htm, a 120 x 60 GIF, a 640 x 480 JPEG and the subdirectory
  // "sub". d_ records the current directory as CurrentDirectory reports it, because every path
  // comparison uses that form.
  void SetUp() override {
    test::EnsureQtApp();
    dir_.Write("index.htm", "x");
    dir_.Write("pic.gif", test::GifHeader("89a", 120, 60, 0x83) + test::GifImage(120, 60, 0, 20) +
                              test::kGifTrailer);
    dir_.Write("photo.jpg", test::BaselineJpeg(640, 480, 3));
    std::filesystem::create_directories(dir_.Path("sub"));
    SetCurrentDirectory(dir_.Path(""));
    d_ = CurrentDirectory();
  }
  template <typename T>
  static T* Control(FileDialog& dialog, const char* id) {
    // findChild returns nullptr when no child has that name; the directory chooser test relies on
    // that.
    return dialog.findChild<T*>(id);
  }

  // Declared before dir_, so it is constructed first and destroyed after the temporary directory
  // is gone.
  CurrentDirectoryKeeper keeper_;
  test::TempDir dir_;
  test::FakePlatform platform_;
  std::string d_;
};

// The Open dialog starts with the "*.htm" filter in the name field, so Ok begins enabled. Ok is
// found by its text, since it has no object name.
TEST_F(FileDialogWidgetTest, OkIsGreyExactlyWhileTheNameIsEmpty) {
  FileDialog dialog(FileDialogKind::Open, "*.htm", platform_, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Otevření souboru"));
  auto* name = Control<QLineEdit>(dialog, "100");
  QPushButton* ok = nullptr;
  for (auto* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "&Ok") ok = b;
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isEnabled());
  name->selectAll();
  PressKey(name, Qt::Key_Backspace);
  EXPECT_EQ(name->text(), "");
  EXPECT_FALSE(ok->isEnabled());
  PressKey(name, 0, "i");
  EXPECT_TRUE(ok->isEnabled());
}

TEST_F(FileDialogWidgetTest, EnterInTheDirectoryListEntersAndBackspaceGoesUp) {
  FileDialog dialog(FileDialogKind::Save, "*.htm", platform_, nullptr);
  auto* directories = Control<QListWidget>(dialog, "103");
  auto* path = Control<QLabel>(dialog, "101");
  ASSERT_EQ(directories->count(), 2);  // "..", "sub"
  directories->setFocus();
  directories->setCurrentRow(1);
  EXPECT_EQ(Control<QLineEdit>(dialog, "100")->text(), "sub/*.htm");
  // Return enters the directory without choosing anything. Backspace goes back up, where the Save
  // dialog's "*.htm" filter lists only index.htm.
  PressKey(directories, Qt::Key_Return);
  EXPECT_EQ(path->text().toStdString(), d_ + "/sub");
  EXPECT_EQ(CurrentDirectory(), d_ + "/sub");
  EXPECT_FALSE(dialog.Chosen());
  PressKey(directories, Qt::Key_Backspace);
  EXPECT_EQ(path->text().toStdString(), d_);
  EXPECT_EQ(Control<QListWidget>(dialog, "102")->count(), 1);
}

TEST_F(FileDialogWidgetTest, ImageFilterButtonsAndTheInformationLine) {
  FileDialog dialog(FileDialogKind::Image, "*.gif", platform_, nullptr);
  auto* files = Control<QListWidget>(dialog, "102");
  ASSERT_EQ(files->count(), 1);
  // With "*.gif" only pic.gif showed. After button 105, only photo.jpg does, and selecting it
  // makes label 110 describe the JPEG's size and colours.
  Control<QPushButton>(dialog, "105")->click();
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), "photo.jpg");
  files->setFocus();
  files->setCurrentRow(0);
  EXPECT_EQ(Control<QLabel>(dialog, "110")->text(),
            QString::fromUtf8("Rozměry: 640 x 480 x 16 mil. barev  (0 kB)"));
  PressKey(files, Qt::Key_Return);
  EXPECT_EQ(dialog.Chosen(), d_ + "/photo.jpg");
}

TEST_F(FileDialogWidgetTest, DirectoryChooserMovesByDoubleClickAndReturnsWhereItStands) {
  FileDialog dialog(FileDialogKind::Directory, "", platform_, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Vyberte adresář"));
  // The chooser has no name field and no file list, and only its Ok and Cancel buttons, in that
  // order.
  EXPECT_EQ(Control<QLineEdit>(dialog, "100"), nullptr);
  EXPECT_EQ(Control<QListWidget>(dialog, "102"), nullptr);
  QStringList buttons;
  for (auto* b : dialog.findChildren<QPushButton*>()) buttons << b->text();
  EXPECT_EQ(buttons, QStringList({"O&k", QString::fromUtf8("&Zrušit")}));
  auto* directories = Control<QListWidget>(dialog, "103");
  // A double click on row 1 enters "sub". Return in the list then returns the directory it stands
  // in.
  emit directories->itemDoubleClicked(directories->item(1));  // "sub"
  EXPECT_EQ(CurrentDirectory(), d_ + "/sub");
  PressKey(directories, Qt::Key_Return);
  EXPECT_EQ(dialog.Chosen(), d_ + "/sub");
}

}  // namespace
}  // namespace vix
