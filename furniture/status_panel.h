#pragma once
#include <optional>
#include <vector>

#include "furniture/geometry.h"
#include "platform/platform_types.h"

namespace vix {

// The status line's text starts here; the indicator panel's position text
// starts at its own x (below).
constexpr int kStatusTextX = 5;
constexpr int kStatusTextY = 2;

// One of the letters I, C, N: black when its state is on, grey when off.
struct IndicatorLetter {
  char letter = 0;
  Point at;
  Rgb color = 0;
};

// The indicator panel at the right end of the status line: separators (a
// grey line at x from y 0 to 17 with a white one at x + 1), the letters
// clipped to `letter_clip`, and the caret position text drawn at
// `position_text` like a status text, in black.
struct IndicatorPanel {
  std::vector<int> separators;
  std::vector<IndicatorLetter> letters;
  Rect letter_clip;
  Point position_text;
};

struct IndicatorStates {
  bool insert = false, caps_lock = false, num_lock = false;
};

// Nothing for a strip narrower than 200 pixels; the letters only when it
// is wider than 250.
std::optional<IndicatorPanel> LayoutIndicatorPanel(int strip_width, IndicatorStates states);

// The part of the strip the progress bar inverts at `percent` (0-100):
// columns 2 to c(percent) = percent * (width - 8) / 100 + 2, y 0 to 18.
// Nothing at 0 percent.
std::optional<Rect> ProgressBarRect(int percent, int strip_width);

}  // namespace vix
