#include "frontends/qt/cell_glyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "editor/byte_escape.h"

namespace vix {
namespace {

// Cells drawn beyond each side of the wanted area, for glyphs whose ink
// reaches into a neighbouring cell.
constexpr int kSpareCells = 2;

}  // namespace

CellGlyphs::CellGlyphs(const QFont& font)
    : font_(font), raw_(QRawFont::fromFont(font)), ascent_(QFontMetrics(font).ascent()) {}

const CellGlyphs::Glyph& CellGlyphs::GlyphOf(char32_t c) {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  // An escaped byte shows as the code point of its number, as it does on
  // the clipboard.
  g.shown = IsEscapedByte(c) ? EscapedByte(c) : c;
  const QList<quint32> indexes = raw_.glyphIndexesForString(QString::fromUcs4(&g.shown, 1));
  g.as_text = indexes.size() != 1 || indexes.front() == 0;
  if (!g.as_text) {
    g.index = indexes.front();
    // The outline before hinting, with a pixel to spare for what hinting
    // and antialiasing may move.
    const qreal right = std::max(raw_.boundingRect(g.index).right(),
                                 raw_.pathForGlyph(g.index).boundingRect().right());
    g.spills_right = right > kCellWidth - 1;
  }
  return glyphs_.emplace(c, g).first->second;
}

void CellGlyphs::DrawRun(QPainter& painter, const TextRun& run, int x_from, int x_to) {
  const auto cells = static_cast<int>(run.text.size());
  const int first = std::clamp((x_from - run.x) / kCellWidth - kSpareCells, 0, cells);
  const int end =
      std::clamp((x_to - run.x + kCellWidth - 1) / kCellWidth + kSpareCells, first, cells);
  if (first == end) return;
  painter.setPen(QColor(RedOf(run.colour), GreenOf(run.colour), BlueOf(run.colour)));
  // Cells are drawn in chunks ending after a cell whose ink spills right:
  // the next chunk's white covers the spill as the next cell's would.
  for (std::size_t k = first; k < static_cast<std::size_t>(end);) {
    std::size_t stop = k;
    while (stop < static_cast<std::size_t>(end)) {
      const Glyph& g = GlyphOf(run.text[stop++]);
      if (g.spills_right || g.as_text) break;
    }
    DrawCells(painter, run, k, stop);
    k = stop;
  }
}

void CellGlyphs::DrawCells(QPainter& painter, const TextRun& run, std::size_t first,
                           std::size_t end) {
  const int x = run.x + kCellWidth * static_cast<int>(first);
  painter.fillRect(x, run.y, kCellWidth * static_cast<int>(end - first), kCellHeight, Qt::white);
  indexes_.clear();
  positions_.clear();
  for (std::size_t i = first; i < end; ++i) {
    const Glyph& g = GlyphOf(run.text[i]);
    const int cell_x = kCellWidth * static_cast<int>(i - first);
    if (g.as_text) {
      // Only ever the chunk's last cell.
      FlushGlyphs(painter, x, run.y + ascent_);
      DrawAsText(painter, x + cell_x, run.y + ascent_, g.shown);
      return;
    }
    indexes_.push_back(g.index);
    positions_.push_back(QPointF(cell_x, 0));
  }
  FlushGlyphs(painter, x, run.y + ascent_);
}

void CellGlyphs::FlushGlyphs(QPainter& painter, int x, int y) {
  if (indexes_.isEmpty()) return;
  QGlyphRun glyphs;
  glyphs.setRawFont(raw_);
  glyphs.setGlyphIndexes(indexes_);
  glyphs.setPositions(positions_);
  painter.drawGlyphRun(QPointF(x, y), glyphs);
  indexes_.clear();
  positions_.clear();
}

void CellGlyphs::DrawAsText(QPainter& painter, int x, int y, char32_t shown) {
  painter.setFont(font_);
  painter.drawText(x, y, QString::fromUcs4(&shown, 1));
}

}  // namespace vix
