#pragma once
#include <cstdint>

#include "furniture/geometry.h"

namespace vix {

enum class DockSide : std::uint8_t { kTop = 1, kLeft = 2, kRight = 4 };

constexpr int kStatusLineHeight = 19;
constexpr int kWindowBarHeight = 27;

// Each piece of furniture takes its side of the free rectangle and shrinks
// it; the windows reach one pixel past the free rectangle so that their
// borders fall outside the client area. Returns the window's rectangle.
Rect DockToolbar(DockSide side, int width, int height, Rect& free);
// A strip along the bottom (status line, window bar).
Rect DockStrip(int height, Rect& free);

// Where everything of the main window goes, docked in creation order: the
// top toolbar spans the whole width, the side toolbars the height below it,
// the status line and then the window bar lie between the side toolbars,
// and the document area takes what is left.
struct FurnitureLayout {
  Rect tool_up, tool_left, tool_right, status_line, window_bar, client;
};
FurnitureLayout LayoutFurniture(Rect client, int tool_up_height, int tool_left_width,
                                int tool_right_width);

}  // namespace vix
