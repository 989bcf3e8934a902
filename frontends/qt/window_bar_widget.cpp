/*
 * Paints the window bar from its WindowBar model. Each button gets a frame, a document picture and
 * a caption centred on caption_center_x. A press on the bar calls activate_ with the slot that the
 * model's Click returns. FurnitureCaptionWidth measures text in the same furniture font the
 * captions are painted in.
 */
#include "frontends/qt/window_bar_widget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "frontends/qt/status_line_widget.h"

namespace vix {
namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);

// Uses a single one-pixel edge. When raised it is white on the top and left and black on the
// bottom and right; sunken swaps the two colours.
void DrawButtonFrame(QPainter& p, const QRect& r, bool sunken) {
  p.fillRect(r, kFace);
  p.setPen(sunken ? Qt::black : Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(sunken ? Qt::white : Qt::black);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

// The 13 x 13 document picture: a page with a folded corner; a modified
// document's page carries a red pen stroke.
void DrawPicture(QPainter& p, Point at, bool modified) {
  const QRect page(at.x + 2, at.y, 9, 12);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // The top-right corner is cut off 3 pixels each way to show the fold.
  p.drawPolygon(
      QPolygon({page.topLeft(), QPoint(page.right() - 3, page.top()),
                QPoint(page.right(), page.top() + 3), page.bottomRight(), page.bottomLeft()}));
  p.setBrush(Qt::NoBrush);
  // The page runs from at.y to at.y + 11, so the ruled lines fall at at.y + 4, 6 and 8, each
  // spanning at.x + 4 to at.x + 8.
  for (int y = page.top() + 4; y < page.bottom() - 1; y += 2)
    p.drawLine(page.left() + 2, y, page.right() - 2, y);
  if (!modified) return;
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(at.x + 12, at.y + 1, at.x + 5, at.y + 9);
}

}  // namespace

int FurnitureCaptionWidth(std::string_view text, bool bold) {
  return QFontMetrics(FurnitureFont(bold))
      .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

WindowBarWidget::WindowBarWidget(const WindowBar& bar, std::function<void(int)> activate,
                                 QWidget* parent)
    : QWidget(parent), bar_(bar), activate_(std::move(activate)) {}

void WindowBarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kFace);
  p.setPen(kShadow);
  p.drawLine(0, 0, width() - 1, 0);
  for (const WindowBarButton& b : bar_.Buttons()) {
    const QRect r(b.rect.left, b.rect.top, b.rect.Width(), b.rect.Height());
    // The active button is drawn sunken, and its caption is bold.
    DrawButtonFrame(p, r, b.active);
    DrawPicture(p, b.picture, b.modified);
    p.setFont(FurnitureFont(b.active));
    p.setPen(Qt::black);
    const QString caption = QString::fromStdString(b.caption);
    const QFontMetrics metrics(p.font());
    const int x = b.caption_center_x - metrics.horizontalAdvance(caption) / 2;
    // The baseline is 6 pixels plus the ascent below the widget's top, not below the button's top.
    p.drawText(x, 6 + metrics.ascent(), caption);
  }
}

void WindowBarWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Any mouse button triggers this; when Click finds no button at the point, nothing is activated.
  if (auto slot = bar_.Click({p.x(), p.y()})) activate_(*slot);
}

}  // namespace vix
