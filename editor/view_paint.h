#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_types.h"

namespace vix {

// Character cells of the document view, in pixels.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// Space between the window edge and the first cell.
constexpr int kViewMargin = 2;

// Text drawn with one call: document characters in consecutive cells
// starting at (x, y), each on an opaque white background.
struct TextRun {
  std::uint16_t line = 0;
  std::uint16_t column = 0;
  int x = 0, y = 0;
  std::u32string text;
  Rgb colour = 0;
  bool operator==(const TextRun&) const = default;
};

// A white rectangle one line high: from x_from up to x_to, from y down
// kCellHeight pixels.
struct WhiteBand {
  int x_from = 0, x_to = 0, y = 0;
  bool operator==(const WhiteBand&) const = default;
};

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

// What one repaint draws, in order: the bands, then the runs, then the
// caret bar (black) when there is one. Everything is clipped to `clip`.
struct ViewPaint {
  PixelRect clip;
  std::vector<WhiteBand> bands;
  std::vector<TextRun> runs;
  std::optional<PixelRect> caret;
};

}  // namespace vix
