#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "dialogs/app_settings.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "frontends/qt/document_view.h"
#include "qt_app.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

// True when some pixel of the cell at (column, line) has exactly `colour`:
// the glyph's upright strokes are drawn solid in the run's colour.
bool CellHasColour(const QImage& image, int column, int line, Rgb colour) {
  const QColor want(RedOf(colour), GreenOf(colour), BlueOf(colour));
  const int x0 = kViewMargin + column * kCellWidth, y0 = kViewMargin + line * kCellHeight;
  for (int y = y0; y < y0 + kCellHeight; ++y)
    for (int x = x0; x < x0 + kCellWidth; ++x)
      if (image.pixelColor(x, y) == want) return true;
  return false;
}

struct PaintTest : ::testing::Test {
  PaintTest() { test::EnsureQtApp(); }
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};

  QImage Paint() {
    view.SetClientSize(320, 100);
    QImage image(320, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawViewPaint(painter, view.PaintFull());
    return image;
  }
};

TEST_F(PaintTest, TagsTextAndSelectionInTheirColoursCellByCell) {
  colours.tags = MakeRgb(200, 0, 0);
  colours.text = MakeRgb(0, 0, 160);
  doc.InsertText("<B>T</B> H\r\nHH");
  doc.SetSelection(12, 13);  // the first H of the second line
  const QImage image = Paint();
  EXPECT_TRUE(CellHasColour(image, 1, 0, colours.tags));  // the B of <B>
  EXPECT_FALSE(CellHasColour(image, 1, 0, colours.text));
  EXPECT_TRUE(CellHasColour(image, 3, 0, colours.text));  // the T between the tags
  EXPECT_FALSE(CellHasColour(image, 3, 0, colours.tags));
  EXPECT_TRUE(CellHasColour(image, 9, 0, colours.text));   // H: the tenth cell, not shifted
  EXPECT_TRUE(CellHasColour(image, 0, 1, colours.block));  // selected
  EXPECT_TRUE(CellHasColour(image, 1, 1, colours.text));
}

TEST_F(PaintTest, Cp1250LettersAreDrawnAsTheirUnicodeGlyphs) {
  doc.InsertText("\x8a");  // Š in cp1250
  const QImage drawn = Paint();
  doc.ClearText();
  doc.InsertText("S");
  const QImage plain = Paint();
  // The caron sits above the cell's top rows where a plain S has nothing.
  bool differs_on_top = false;
  for (int y = kViewMargin; y < kViewMargin + 4; ++y)
    for (int x = kViewMargin; x < kViewMargin + kCellWidth; ++x)
      differs_on_top |= drawn.pixel(x, y) != plain.pixel(x, y);
  EXPECT_TRUE(differs_on_top);
}

}  // namespace
}  // namespace vix
