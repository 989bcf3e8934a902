#pragma once
#include <string>

#include "platform/platform_types.h"

namespace vix {

// Horizontal alignment of a table row or cell; left is HTML's own default
// and writes no attribute.
enum class HorizontalAlign { kLeft, kRight, kCenter };
// Vertical alignment; centre is HTML's own default and writes no attribute.
enum class VerticalAlign { kCenter, kTop, kBottom, kBaseline };

constexpr Rgb kCellDefaultColor = MakeRgb(255, 255, 255);

// The attributes of a table row, a column or one cell, as the row and
// column dialog edits them. The colour reaches the tag only when its text
// (cp1250, "#rrggbb") is not empty.
struct CellParams {
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kCenter;
  bool no_wrap = false;
  Rgb color = kCellDefaultColor;
  std::string color_text;
  bool operator==(const CellParams&) const = default;
};

constexpr std::size_t kCellTextField = 100;  // 99 characters and the NUL

// A cell's attributes with its text (cp1250), as the cell dialog edits them.
struct CellTextParams {
  CellParams cell;
  std::string text;
  bool operator==(const CellTextParams&) const = default;
};

}  // namespace vix
