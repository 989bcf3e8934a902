/*
 * Carves the main window's client rectangle into furniture rectangles. LayoutFurniture passes one
 * free rectangle through DockToolbar and DockStrip in a fixed order, and each piece takes its side
 * and shrinks it. That order decides which piece spans which.
 */
#include "furniture/docking.h"

#include <algorithm>

namespace vix {

Rect DockToolbar(DockSide side, int width, int height, Rect& free) {
  if (side == DockSide::kTop) {
    // Created at (-1, -1), it stays there and only stretches to the width.
    const Rect placed{-1, -1, free.right + 1, height - 1};
    free.top = std::max(free.top, placed.bottom);
    return placed;
  }
  // On the right side, a free.right of 800 and a width of 30 give x 772, so the window spans 771
  // to 801 and free.right becomes 771.
  const int x = side == DockSide::kLeft ? free.left : free.right - width + 2;
  const Rect placed{x - 1, free.top - 1, x - 1 + width, free.bottom + 1};
  if (side == DockSide::kLeft)
    free.left = placed.right;
  else
    free.right = placed.left;
  return placed;
}

Rect DockStrip(int height, Rect& free) {
  const Rect placed{free.left - 1, free.bottom - height, free.right + 1, free.bottom + 1};
  free.bottom -= height;
  return placed;
}

FurnitureLayout LayoutFurniture(Rect client, int tool_up_height, int tool_left_width,
                                int tool_right_width) {
  FurnitureLayout layout;
  Rect free = client;
  layout.tool_up = DockToolbar(DockSide::kTop, 0, tool_up_height, free);
  layout.tool_left = DockToolbar(DockSide::kLeft, tool_left_width, 0, free);
  layout.tool_right = DockToolbar(DockSide::kRight, tool_right_width, 0, free);
  layout.status_line = DockStrip(kStatusLineHeight, free);
  layout.window_bar = DockStrip(kWindowBarHeight, free);
  layout.client = free;
  return layout;
}

}  // namespace vix
