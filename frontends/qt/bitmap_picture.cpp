/*
 * Turns a dialog bitmap, given as rows of characters and a table of inks keyed by character, into
 * a pixmap.
 */
#include "frontends/qt/bitmap_picture.h"

#include <QImage>
#include <algorithm>

#include "resources/dialog_bitmaps.h"

namespace vix {

QPixmap PictureOf(const DialogBitmap& bitmap) {
  int width = 0;
  // Rows may differ in length: the widest row sets the image width, and the shorter rows leave
  // their right end transparent.
  for (std::string_view row : bitmap.rows) width = std::max(width, int(row.size()));
  QImage image(width, int(bitmap.rows.size()), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < image.height(); ++y) {
    const std::string_view row = bitmap.rows[std::size_t(y)];
    for (int x = 0; x < int(row.size()); ++x) {
      auto ink = std::ranges::find(bitmap.inks, row[std::size_t(x)], &BitmapInk::key);
      if (ink != bitmap.inks.end())
        image.setPixelColor(x, y,
                            QColor(RedOf(ink->color), GreenOf(ink->color), BlueOf(ink->color)));
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace vix
