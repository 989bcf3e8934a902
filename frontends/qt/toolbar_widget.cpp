/*
 * Paints one docked toolbar from its Toolbar model and passes the mouse into that model. Each
 * model call (ButtonDown, ButtonUp, MouseMove) returns a ToolbarAction, which Act hands to the
 * host after scheduling a full repaint. Hover is driven both by real mouse moves and by the host's
 * timer through TickMove, and leaving the widget reports an off-toolbar point unless the model
 * holds the capture. UpdateToolTip places the shared tooltip label beside whichever of the three
 * toolbars owns it.
 */
#include "frontends/qt/toolbar_widget.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "frontends/qt/status_line_widget.h"

namespace vix {
namespace {

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

Point ToPoint(QPoint p) { return {p.x(), p.y()}; }

bool ShiftHeld() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

// The largest bold label font up to 12 pixels that fits the picture width.
QFont LabelFont(const QString& label, int width) {
  QFont font = FurnitureFont(true);
  // Sizes run from 12 down to 7 pixels, and the first that fits within width - 2 (a pixel spare on
  // each side) wins. If none fits, the loop ends with the font still set to 7 pixels.
  for (int size = 12; size > 6; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(label) <= width - 2) break;
  }
  return font;
}

// A classic button face: a black frame, then a light edge on the lit side
// and a grey one on the other, swapped when sunken.
void DrawFace(QPainter& p, const QRect& r, bool sunken) {
  p.fillRect(r, kFace);
  p.setPen(Qt::black);
  // The -1 adjustment keeps the one-pixel outline inside r, since Qt draws a rect's right and
  // bottom edges one pixel beyond its width and height.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  const QRect in = r.adjusted(1, 1, -2, -2);
  p.setPen(sunken ? kShadow : Qt::white);
  p.drawLine(in.topLeft(), in.topRight());
  p.drawLine(in.topLeft(), in.bottomLeft());
  // A sunken face gets only the shadow on its top and left inner edges, while its bottom and right
  // stay the face colour.
  if (sunken) return;
  p.setPen(kShadow);
  p.drawLine(in.bottomLeft(), in.bottomRight());
  p.drawLine(in.topRight(), in.bottomRight());
}

// The label: black when enabled, an etched grey when disabled.
void DrawLabel(QPainter& p, const QRect& picture, std::string_view label, bool enabled) {
  const QString text = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  p.setFont(LabelFont(text, picture.width()));
  // The white copy, one pixel down and right, is drawn first so the grey text laid over it looks
  // etched.
  if (!enabled) {
    p.setPen(Qt::white);
    p.drawText(picture.translated(1, 1), Qt::AlignCenter, text);
  }
  p.setPen(enabled ? Qt::black : kShadow);
  p.drawText(picture, Qt::AlignCenter, text);
}

void DrawMark(QPainter& p, const QRect& r) {
  p.fillRect(r, QColor(0, 0, 128));
  QFont font = FurnitureFont(true);
  font.setPixelSize(16);
  font.setItalic(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("Vix"));
}

}  // namespace

ToolbarWidget::ToolbarWidget(Toolbar& toolbar, ToolbarHost& host, QWidget* parent)
    : QWidget(parent), toolbar_(toolbar), host_(host) {
  setMouseTracking(true);
}

void ToolbarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Gives the whole bar a raised edge: white on the top and left, shadow on the bottom and right.
  p.fillRect(rect(), kFace);
  p.setPen(Qt::white);
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(kShadow);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  // Fetched once per paint and shared by every button's picture lookup.
  const std::string browser = host_.BrowserPath();
  for (const ToolButton& b : toolbar_.Buttons()) {
    const QRect r = ToQRect(b.rect);
    DrawFace(p, r, b.pressed);
    // Pressing moves the picture one extra pixel down and right. For example, a 24-wide button at
    // x 10 gets a 22-wide picture at x 11, or at x 12 when pressed.
    const int offset = b.pressed ? 2 : 1;
    const QRect picture(r.left() + offset, r.top() + offset, r.width() - 2, r.height() - 2);
    DrawLabel(p, picture, BitmapLabel(ButtonBitmap(b, browser)), b.enabled);
  }
  // The mark is drawn only when MarkRect yields a rectangle for this height.
  if (auto mark = MarkRect(toolbar_, height())) DrawMark(p, ToQRect(*mark));
}

void ToolbarWidget::CommandChanged(CommandId id) {
  // Repaints only the rects of buttons bound to that command, so a command with no button repaints
  // nothing.
  for (const ToolButton& b : toolbar_.Buttons())
    if (b.command == id) update(ToQRect(b.rect));
}

void ToolbarWidget::Act(const ToolbarAction& action) {
  // Repaints everything first because any mouse action may have changed the pressed or enabled
  // state of several buttons.
  update();
  host_.ToolbarActed(action);
}

void ToolbarWidget::Move(QPoint p, bool tick_move) {
  const bool active = window()->isActiveWindow();
  Act(toolbar_.MouseMove(ToPoint(p), ShiftHeld(), tick_move, active));
}

void ToolbarWidget::TickMove() {
  // Skipped when the pointer is elsewhere or the model holds the capture. The global cursor
  // position is mapped into this widget's coordinates.
  if (!underMouse() || toolbar_.Captured()) return;
  Move(mapFromGlobal(QCursor::pos()), true);
}

void ToolbarWidget::mousePressEvent(QMouseEvent* event) {
  // Presses of any button other than left or right are ignored.
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  Act(toolbar_.ButtonDown(ToPoint(event->position().toPoint())));
}

void ToolbarWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Every button other than the right one is passed to the model as kLeft.
  const MouseButton button =
      event->button() == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  Act(toolbar_.ButtonUp(button, ToPoint(event->position().toPoint()), shift));
}

void ToolbarWidget::mouseMoveEvent(QMouseEvent* event) { Move(event->position().toPoint(), false); }

void ToolbarWidget::leaveEvent(QEvent*) {
  // Off the toolbar the pointer is over no button.
  if (!toolbar_.Captured()) Move(QPoint(-1, -1), false);
}

void UpdateToolTip(QLabel& tip, const std::optional<ToolTip>& shown,
                   ToolbarWidget* const owners[3]) {
  // No tooltip, or an owner outside 1 to 3, hides the label.
  if (!shown || shown->owner < 1 || shown->owner > 3) {
    tip.hide();
    return;
  }
  const QString text = QString::fromStdString(shown->text);
  tip.setText(text);
  const QFontMetrics metrics(tip.font());
  // Owners are numbered from 1, so owner 1 uses owners[0].
  const QPoint anchor =
      owners[shown->owner - 1]->mapToGlobal(QPoint(shown->anchor.x, shown->anchor.y));
  const QScreen* screen = owners[shown->owner - 1]->screen();
  const Rect r = ToolTipRect({anchor.x(), anchor.y()}, metrics.horizontalAdvance(text),
                             metrics.height(), screen ? screen->geometry().right() + 1 : 1 << 16);
  tip.setGeometry(ToQRect(r));
  tip.show();
}

}  // namespace vix
