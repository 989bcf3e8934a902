#include "editor/line_painter.h"

#include <algorithm>
#include <array>

#include "editor/tag_colouring.h"

namespace vix {
namespace {

// Only this many characters of a line are drawn.
constexpr std::size_t kMaxDrawnChars = 1990;
// One run is at most this long.
constexpr std::size_t kMaxRunChars = 190;
// White filled right of a line's last character, and across empty lines.
constexpr int kLineBandEnd = 2000;
constexpr int kEmptyBandEnd = 1200;
// Runs this many cells outside the visible columns are still drawn.
constexpr std::size_t kSpareCells = 2;
// The single-cell painter looks back at most this far.
constexpr std::size_t kCellScanBack = 400;

bool IsBreakAt(std::u32string_view t, std::size_t i) {
  return i + 1 < t.size() && t[i] == '\r' && t[i + 1] == '\n';
}

// Start of the line after the one starting at `start`; t.size() + 1 when
// that line has no successor.
std::size_t NextLineStart(std::u32string_view t, std::size_t start, std::size_t& end) {
  for (std::size_t i = t.find(U'\r', start); i != std::u32string_view::npos;
       i = t.find(U'\r', i + 1)) {
    if (IsBreakAt(t, i)) {
      end = i;
      return i + 2;
    }
  }
  end = t.size();
  return t.size() + 1;
}

// End of the drawn part of the line starting at `start`: its line break or
// the end of its first kMaxDrawnChars characters, whichever comes first.
// Unlike NextLineStart, it never crosses the rest of a very long line.
std::size_t DrawnLineEnd(std::u32string_view t, std::size_t start) {
  const std::size_t limit = std::min(t.size(), start + kMaxDrawnChars);
  const std::u32string_view head = t.substr(0, limit);
  for (std::size_t i = head.find(U'\r', start); i != std::u32string_view::npos;
       i = head.find(U'\r', i + 1))
    if (IsBreakAt(t, i)) return i;
  return limit;
}

// The colour and state of each character of one line.
struct LineColours {
  std::array<TagColour, kMaxDrawnChars> colour;
  std::array<bool, kMaxDrawnChars> in_tag;
  std::array<bool, kMaxDrawnChars> is_number;
};

bool Selected(const PaintContext& c, std::size_t pos) {
  return c.sel_start <= pos && pos < c.sel_end;
}

// On a selection boundary, or inside the selection: a run stops before it.
bool OnSelectionEdge(const PaintContext& c, std::size_t pos) {
  return c.sel_start <= pos && pos <= c.sel_end;
}

void ScanLine(std::u32string_view line, std::size_t line_pos, const PaintContext& context,
              ColouringState& state, LineColours* out) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t c = line[i];
    const char32_t next = i + 1 < line.size() ? line[i + 1] : 0;
    const char32_t prev = i > 0 ? line[i - 1] : ColouringState::kNone;
    TagColour colour = state.Step(c, next, prev);
    if (out) {
      if (Selected(context, line_pos + i))
        colour = TagColour::Block;
      else if (!context.colour_tags)
        colour = TagColour::Text;
      out->colour[i] = colour;
      out->in_tag[i] = state.in_tag;
      out->is_number[i] = state.is_number;
    }
    state.After(c);
  }
}

bool StopsTagRun(char32_t c) {
  return c == '"' || c == '#' || c == '+' || c == '-' || (c >= '0' && c <= '9') || c == '<' ||
         c == '>';
}

// Length of the run starting at `i`: characters that cannot change the
// colouring state, share the colour and stay off the selection edges.
std::size_t RunLength(std::u32string_view line, std::size_t line_pos, std::size_t i,
                      const LineColours& lc, const PaintContext& context) {
  const char32_t first = line[i];
  if (Selected(context, line_pos + i)) return 1;
  const bool outside = !lc.in_tag[i];
  if (!outside && (lc.is_number[i] || first == '"' || first == '>')) return 1;
  std::size_t j = i + 1;
  while (j < line.size() && j - i < kMaxRunChars && !OnSelectionEdge(context, line_pos + j) &&
         lc.colour[j] == lc.colour[i]) {
    const char32_t c = line[j];
    if (outside ? c == '<' : StopsTagRun(c)) break;
    ++j;
  }
  return j - i;
}

void DrawLine(std::u32string_view line, std::size_t line_pos, std::uint16_t n,
              const LineColours& lc, const PaintContext& context, ViewPaint& out) {
  const int y = CellY(n, context.top_line);
  out.bands.push_back(
      {kCellWidth * (static_cast<int>(line.size()) - context.first_column) - 1, kLineBandEnd, y});
  // Runs are cut from the line's start whatever is visible, so that
  // scrolling sideways never moves their bounds.
  const std::size_t from =
      context.first_column - std::min<std::size_t>(context.first_column, kSpareCells);
  const std::size_t to = std::min<std::size_t>(line.size(), context.end_column + kSpareCells);
  for (std::size_t i = 0; i < to;) {
    const std::size_t len = RunLength(line, line_pos, i, lc, context);
    const auto column = static_cast<std::uint16_t>(i);
    if (i + len > from)
      out.runs.push_back({n, column, CellX(column, context.first_column), y,
                          std::u32string(line.substr(i, len)),
                          ColourOf(lc.colour[i], *context.colours)});
    i += len;
  }
}

}  // namespace

int CellX(std::uint16_t column, std::uint16_t first_column) {
  return kViewMargin + kCellWidth * (column - first_column);
}

int CellY(std::uint16_t line, std::uint16_t top_line) {
  return kViewMargin + kCellHeight * (line - top_line);
}

void PaintLines(std::u32string_view text, const PaintContext& context, std::uint16_t scan_from,
                std::size_t scan_from_pos, std::uint16_t draw_first, std::uint16_t draw_last,
                ViewPaint& out) {
  ColouringState state;
  LineColours colours;
  std::size_t pos = scan_from_pos;
  for (std::uint32_t n = scan_from; n <= draw_last; ++n) {
    const bool draw = n >= draw_first;
    // The last line's successor is not needed: only its drawn part is found.
    std::size_t end = text.size();
    std::size_t next = text.size() + 1;
    if (pos < text.size()) {
      if (n == draw_last)
        end = DrawnLineEnd(text, pos);
      else
        next = NextLineStart(text, pos, end);
    }
    if (pos >= text.size() || end == pos) {
      if (draw)
        out.bands.push_back(
            {-1, kEmptyBandEnd, CellY(static_cast<std::uint16_t>(n), context.top_line)});
    } else {
      const std::u32string_view line = text.substr(pos, std::min(end - pos, kMaxDrawnChars));
      ScanLine(line, pos, context, state, draw ? &colours : nullptr);
      if (draw) DrawLine(line, pos, static_cast<std::uint16_t>(n), colours, context, out);
    }
    pos = next;
  }
}

std::optional<TextRun> PaintCaretCell(std::u32string_view text, const PaintContext& context,
                                      std::uint16_t caret, std::uint16_t caret_line) {
  if (caret >= text.size() || text[caret] < 32) return std::nullopt;
  ColouringState state;
  TagColour colour = TagColour::Text;
  for (std::size_t p = caret > kCellScanBack ? caret - kCellScanBack : 0; p <= caret; ++p) {
    const char32_t c = text[p];
    const char32_t next = p + 1 < text.size() ? text[p + 1] : 0;
    const char32_t prev = p > 0 ? text[p - 1] : ColouringState::kNone;
    colour = state.Step(c, next, prev);
    if (p < caret) state.After(c);
  }
  if (Selected(context, caret))
    colour = TagColour::Block;
  else if (!context.colour_tags)
    colour = TagColour::Text;
  const std::size_t line_start = text.rfind(U"\r\n", caret == 0 ? 0 : caret - 1);
  const std::size_t start = line_start == std::u32string_view::npos ? 0 : line_start + 2;
  const std::uint16_t line = caret_line;
  const auto column = static_cast<std::uint16_t>(caret - start);
  return TextRun{line,
                 column,
                 CellX(column, context.first_column),
                 CellY(line, context.top_line),
                 std::u32string(1, text[caret]),
                 ColourOf(colour, *context.colours)};
}

}  // namespace vix
