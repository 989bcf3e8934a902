// Draws the image open dialog with a picture selected and saves it as a
// PNG, for the picture of the dialog in docs/:
//   image_dialog_screenshot DIRECTORY OUT.png
// DIRECTORY (it must exist) receives a few pictures and a subdirectory;
// the dialog opens there on "*.gif" with the first picture selected.
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontends/qt/file_dialog.h"
#include "frontends/qt/qt_platform.h"
#include "platform/current_directory.h"
#include "tests/unit/image_fixtures.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void MakePictures(const std::filesystem::path& dir) {
  using namespace vix::test;
  const std::string screen = GifHeader("89a", 468, 60, 0xF7);  // 256 colours
  WriteFile(dir / "banner.gif", screen + GifImage(468, 60, 0, 23000) + kGifTrailer);
  WriteFile(dir / "logo.gif", AnimatedGif(120, 90, 3, 2500));
  WriteFile(dir / "tecka.gif", GifHeader("87a", 8, 8, 0x80) + GifImage(8, 8, 0, 20) + kGifTrailer);
  WriteFile(dir / "foto.jpg", BaselineJpeg(640, 480, 3, 48000));
  std::filesystem::create_directories(dir / "ikony");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIRECTORY OUT.png\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  // Taken before the dialog moves the current directory.
  const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  MakePictures(argv[1]);
  vix::SetCurrentDirectory(argv[1]);
  vix::QtPlatform platform;
  vix::FileDialog dialog(vix::FileDialogKind::Image, "*.gif", platform, nullptr);
  dialog.show();
  auto* files = dialog.findChild<QListWidget*>("102");
  files->setFocus();
  files->setCurrentRow(1);  // logo.gif
  app.processEvents();
  return dialog.grab().save(out) ? 0 : 1;
}
