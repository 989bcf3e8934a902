#pragma once
#include <QFont>
#include <QRawFont>
#include <QVector>
#include <unordered_map>

#include "editor/view_paint.h"

class QPainter;

namespace vix {

// Draws document characters into the fixed 8 x 16 cells without shaping
// them: each character's glyph is looked up once, and a run goes to the
// painter as one glyph run. The pixels are those of filling each cell white
// and drawing its character on its own, one cell after another.
class CellGlyphs {
 public:
  explicit CellGlyphs(const QFont& font);

  // Draws the characters of `run` whose cells reach into [x_from, x_to).
  void DrawRun(QPainter& painter, const TextRun& run, int x_from, int x_to);

 private:
  struct Glyph {
    char32_t shown = 0;
    quint32 index = 0;
    // The font has no glyph of its own: the character is drawn as text,
    // so that Qt finds a font that has it.
    bool as_text = false;
    // Ink right of the cell, which the next cell's white must cover.
    bool spills_right = false;
  };
  const Glyph& GlyphOf(char32_t c);
  // Cells [first, end) of the run: white, then their glyphs.
  void DrawCells(QPainter& painter, const TextRun& run, std::size_t first, std::size_t end);
  void DrawAsText(QPainter& painter, int x, int y, char32_t shown);
  void FlushGlyphs(QPainter& painter, int x, int y);

  QFont font_;
  QRawFont raw_;
  int ascent_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // Reused from run to run.
  QVector<quint32> indexes_;
  QVector<QPointF> positions_;
};

}  // namespace vix
