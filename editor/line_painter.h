#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/app_settings.h"
#include "editor/view_paint.h"

namespace vix {

// What the painters need to know besides the text.
struct PaintContext {
  std::uint16_t sel_start = 0, sel_end = 0;
  bool colour_tags = true;
  const TagColors* colours = nullptr;
  std::uint16_t top_line = 0;      // line drawn at the top margin
  std::uint16_t first_column = 0;  // column drawn at the left margin
  // Columns from here on are off the view's right edge.
  std::uint16_t end_column = 0xFFFF;
};

// Lines [scan_from, draw_last] are scanned for the colouring state, starting
// from a clean state; lines from draw_first on are drawn into `out`. The
// caller knows where line scan_from starts: `scan_from_pos`, past the end
// of the text for a line after the last. Runs wholly left of first_column
// or right of end_column (less two cells each side, for glyph ink that
// reaches out of its cell) are left out; the others keep their bounds.
void PaintLines(std::u32string_view text, const PaintContext& context, std::uint16_t scan_from,
                std::size_t scan_from_pos, std::uint16_t draw_first, std::uint16_t draw_last,
                ViewPaint& out);

// The character under the caret in its colour, for redrawing the cell when
// the caret bar is erased. Its colouring state comes from a scan of at most
// 400 characters before the caret. Nothing for control characters and at
// the end of the text. `caret_line` is the line the caret stands on.
std::optional<TextRun> PaintCaretCell(std::u32string_view text, const PaintContext& context,
                                      std::uint16_t caret, std::uint16_t caret_line);

// Top-left pixel of a cell.
int CellX(std::uint16_t column, std::uint16_t first_column);
int CellY(std::uint16_t line, std::uint16_t top_line);

}  // namespace vix
