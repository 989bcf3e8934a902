#pragma once
#include <QPixmap>

namespace vix {

struct DialogBitmap;

// A dialog bitmap as a pixmap of its own size; characters without an ink
// stay transparent.
QPixmap PictureOf(const DialogBitmap& bitmap);

}  // namespace vix
