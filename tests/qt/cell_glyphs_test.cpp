#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "editor/byte_escape.h"
#include "frontends/qt/document_view.h"
#include "qt_app.h"

namespace vix {
namespace {

// The view as it was drawn cell by cell: white, then the character shaped
// on its own. Glyph runs must give the same pixels.
QImage DrawCellByCell(const ViewPaint& paint, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font("DejaVu Sans Mono");
  font.setPixelSize(14);
  font.setStyleHint(QFont::TypeWriter);
  font.setKerning(false);
  painter.setClipRect(paint.clip.left, paint.clip.top, paint.clip.right - paint.clip.left,
                      paint.clip.bottom - paint.clip.top);
  painter.setFont(font);
  for (const WhiteBand& band : paint.bands)
    painter.fillRect(band.x_from, band.y, std::max(0, band.x_to - band.x_from), kCellHeight,
                     Qt::white);
  const int ascent = QFontMetrics(font).ascent();
  for (const TextRun& run : paint.runs) {
    int x = run.x;
    for (char32_t c : run.text) {
      const char32_t shown = IsEscapedByte(c) ? EscapedByte(c) : c;
      painter.fillRect(x, run.y, kCellWidth, kCellHeight, Qt::white);
      painter.setPen(QColor(RedOf(run.colour), GreenOf(run.colour), BlueOf(run.colour)));
      painter.drawText(x, run.y + ascent, QString::fromUcs4(&shown, 1));
      x += kCellWidth;
    }
  }
  if (paint.caret)
    painter.fillRect(paint.caret->left, paint.caret->top, paint.caret->right - paint.caret->left,
                     paint.caret->bottom - paint.caret->top, Qt::black);
  return image;
}

QImage DrawAsView(const ViewPaint& paint, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawViewPaint(painter, paint);
  return image;
}

// Every printable ASCII character, Czech letters, box and block drawing,
// escaped bytes and characters the document font lacks, in several colours
// and on neighbouring lines so that ink reaching across cells shows.
ViewPaint AllKindsOfCharacters(int first_x) {
  std::u32string ascii;
  for (char32_t c = 32; c < 127; ++c) ascii += c;
  const std::u32string czech = U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž§°«»–—„“";
  const std::u32string rare = {U'█',  U'─',  U'W', U'm', U'_', EscapeByte(0x9a), EscapeByte(0xff),
                               U'中', U'文', U'→', U'€', U'ﬁ'};
  ViewPaint paint;
  paint.clip = {kViewMargin, kViewMargin, 500, 150};
  paint.bands = {{-1, 1200, kViewMargin + 3 * kCellHeight}};
  const std::u32string lines[] = {ascii, czech + rare + czech, rare + ascii, czech + ascii};
  const Rgb colours[] = {MakeRgb(0, 0, 0), MakeRgb(200, 0, 0), MakeRgb(0, 0, 160),
                         MakeRgb(0, 128, 0)};
  for (int line = 0; line < 4; ++line) {
    const std::u32string& text = lines[line];
    // Runs of several lengths, each in its own colour.
    for (std::size_t i = 0, n = 1; i < text.size(); i += n, n = n % 7 + 1) {
      const auto column = static_cast<std::uint16_t>(i);
      paint.runs.push_back(
          {static_cast<std::uint16_t>(line), column, first_x + kCellWidth * static_cast<int>(i),
           kViewMargin + line * kCellHeight, text.substr(i, n), colours[(i + line) % 4]});
    }
  }
  paint.caret = PixelRect{kViewMargin + 8 * 5, kViewMargin + 16, kViewMargin + 8 * 5 + 2, 34};
  return paint;
}

TEST(CellGlyphsTest, GlyphRunsDrawTheSamePixelsAsCellByCellText) {
  test::EnsureQtApp();
  const QSize size(520, 160);
  // From the left margin, and scrolled right so that runs start left of
  // the view and reach past its right edge.
  for (int first_x : {kViewMargin, kViewMargin - 8 * 37, kViewMargin - 8 * 3 - 8 * 60}) {
    const ViewPaint paint = AllKindsOfCharacters(first_x);
    const QImage want = DrawCellByCell(paint, size);
    const QImage got = DrawAsView(paint, size);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) differing += want.pixel(x, y) != got.pixel(x, y);
    EXPECT_EQ(differing, 0) << "first x " << first_x;
  }
}

}  // namespace
}  // namespace vix
