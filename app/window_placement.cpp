#include "app/window_placement.h"

#include <algorithm>

namespace vix {
namespace {

constexpr int kNewWindowStep = 24;
constexpr int kNewWindowSteps = 4;

// Restored windows cascade by this step and start again after a few steps.
constexpr int kCascadeStep = 22;
constexpr int kCascadeWrap = 110;
constexpr int kMaxCascadeShrink = 5;

int WrapCascade(int position, int extent, int threshold) {
  if (extent > threshold)
    while (position >= kCascadeWrap) position -= kCascadeWrap;
  return position;
}

}  // namespace

WindowPlacement NewWindowPlacement(int nth, int client_width, int client_height) {
  const int step = (nth - 1) % kNewWindowSteps * kNewWindowStep;
  return {step, step, client_width * 3 / 4, client_height * 3 / 4};
}

WindowPlacement RestoredWindowPlacement(int slot, std::size_t restore_count, int screen_width,
                                        int work_height) {
  const int shrink =
      static_cast<int>(std::min<std::size_t>(restore_count, kMaxCascadeShrink)) * kCascadeStep;
  const int start = slot * kCascadeStep + 1;
  return {WrapCascade(start, screen_width, 180), WrapCascade(start, work_height, 150),
          screen_width - shrink - 70, work_height - shrink - 84};
}

}  // namespace vix
