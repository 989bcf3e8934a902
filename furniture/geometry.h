#pragma once

namespace vix {

// Furniture coordinates in pixels, x to the right and y downwards.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// A half-open rectangle: left and top belong to it, right and bottom do not.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const Rect&) const = default;
};

}  // namespace vix
