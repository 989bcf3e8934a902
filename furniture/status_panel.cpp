/*
 * Computes the indicator panel and the progress bar from the strip width. The panel is laid out
 * leftward from a point 72 pixels before the strip's right end.
 */
#include "furniture/status_panel.h"

#include <algorithm>

namespace vix {
namespace {

constexpr int kPanelMinWidth = 200;
constexpr int kLettersMinWidth = 250;
constexpr int kPanelRightMargin = 72;
constexpr Rgb kLetterOff = MakeRgb(128, 128, 128);

// For a 408-pixel strip at 50 percent: 50 * 400 / 100 + 2 = 202.
int ProgressColumn(int percent, int strip_width) { return percent * (strip_width - 8) / 100 + 2; }

}  // namespace

std::optional<IndicatorPanel> LayoutIndicatorPanel(int strip_width, IndicatorStates states) {
  if (strip_width < kPanelMinWidth) return std::nullopt;
  const int x = strip_width - kPanelRightMargin;
  IndicatorPanel panel;
  if (strip_width > kLettersMinWidth) {
    panel.separators.push_back(x - 40);
    const auto color = [](bool on) { return on ? Rgb{0} : kLetterOff; };
    panel.letters = {{'I', {x - 34, kStatusTextY}, color(states.insert)},
                     {'C', {x - 26, kStatusTextY}, color(states.caps_lock)},
                     {'N', {x - 14, kStatusTextY}, color(states.num_lock)}};
    panel.letter_clip = {x - 35, 2, x, 19};
  }
  panel.separators.push_back(x);
  panel.position_text = {x, kStatusTextY};
  return panel;
}

std::optional<Rect> ProgressBarRect(int percent, int strip_width) {
  percent = std::clamp(percent, 0, 100);
  if (percent == 0) return std::nullopt;
  // Right is one past the column, so the column itself is inverted too.
  return Rect{2, 0, ProgressColumn(percent, strip_width) + 1, 19};
}

}  // namespace vix
