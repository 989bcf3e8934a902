/*
 * Paints the status line from the StatusLine state and two callbacks, and supplies the furniture
 * font. Every paintEvent redraws the whole strip in order: the grey ground with a white top line,
 * the status text clipped short of the indicator panel, the panel, and then the progress bar XORed
 * over everything. Positions come from LayoutIndicatorPanel and ProgressBarRect; this file only
 * draws them.
 */
#include "frontends/qt/status_line_widget.h"

#include <QFontMetrics>
#include <QPainter>

#include "furniture/status_line.h"

namespace vix {
namespace {

QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Texts are drawn with their top at `at`, as the status line places them.
void DrawTextAt(QPainter& p, Point at, const std::string& text, QColor colour) {
  p.setPen(colour);
  p.drawText(at.x, at.y + QFontMetrics(p.font()).ascent(), QString::fromStdString(text));
}

}  // namespace

QFont FurnitureFont(bool bold) {
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

StatusLineWidget::StatusLineWidget(const StatusLine& status, Indicators indicators,
                                   PositionText position, QWidget* parent)
    : QWidget(parent),
      status_(status),
      indicators_(std::move(indicators)),
      position_(std::move(position)) {}

void StatusLineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(192, 192, 192));
  p.setPen(Qt::white);
  p.drawLine(0, 0, width() - 1, 0);
  p.setFont(FurnitureFont(false));
  auto panel = LayoutIndicatorPanel(width(), indicators_());
  // The text clip ends 2 pixels before the first separator; when there is no panel, the text may
  // use the whole width.
  if (panel) p.setClipRect(0, 0, panel->separators.front() - 2, height());
  DrawTextAt(p, {kStatusTextX, kStatusTextY}, status_.Text(), ToQColor(status_.DrawnColor()));
  p.setClipping(false);
  if (panel) DrawPanel(p, *panel);
  // Drawn last, so the XOR covers the text and the panel alike.
  if (auto bar = ProgressBarRect(status_.Progress(), width())) {
    // Inverting the pixels keeps the text readable under the bar.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(bar->left, bar->top, bar->Width(), bar->Height(), Qt::white);
  }
}

void StatusLineWidget::DrawPanel(QPainter& p, const IndicatorPanel& panel) {
  for (int x : panel.separators) {
    p.setPen(QColor(128, 128, 128));
    // Each separator is a grey line with a white one just to its right, 18 pixels tall, which
    // together form a groove.
    p.drawLine(x, 0, x, 17);
    p.setPen(Qt::white);
    p.drawLine(x + 1, 0, x + 1, 17);
  }
  if (!panel.letters.empty()) {
    const Rect& c = panel.letter_clip;
    // Letters are clipped to the panel's letter area, and the clip is lifted before the position
    // text is drawn.
    p.setClipRect(c.left, c.top, c.Width(), c.Height());
    for (const IndicatorLetter& l : panel.letters)
      DrawTextAt(p, l.at, std::string(1, l.letter), ToQColor(l.color));
    p.setClipping(false);
  }
  DrawTextAt(p, panel.position_text, position_(), Qt::black);
}

}  // namespace vix
