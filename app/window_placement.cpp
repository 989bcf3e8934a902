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
// What a full-screen frame's furniture left of the screen width and work
// height for its client.
constexpr int kFurnitureWidth = 70;
constexpr int kFurnitureHeight = 84;

// A document window smaller than this loses its buttons or scroll bars.
constexpr int kMinFitWidth = 240;
constexpr int kMinFitHeight = 120;

int WrapCascade(int position, int extent, int threshold) {
  if (extent > threshold)
    while (position >= kCascadeWrap) position -= kCascadeWrap;
  return position;
}

// One axis of FitInClient: `pos` and `extent` along it, `room` the client's.
void FitSpan(int& pos, int& extent, int room, int min_extent) {
  const int shrunk = std::max(room - pos, std::min(min_extent, extent));
  extent = std::max(0, std::min({extent, shrunk, room}));
  pos = std::clamp(pos, 0, std::max(0, room - extent));
}

}  // namespace

WindowPlacement NewWindowPlacement(int nth, int client_width, int client_height) {
  if (nth <= 1) return {0, 0, client_width, client_height};
  const int step = (nth - 1) % kNewWindowSteps * kNewWindowStep;
  return {step, step, client_width * 3 / 4, client_height * 3 / 4};
}

WindowPlacement RestoredWindowPlacement(int slot, std::size_t restore_count, int screen_width,
                                        int work_height) {
  const int shrink =
      static_cast<int>(std::min<std::size_t>(restore_count, kMaxCascadeShrink)) * kCascadeStep;
  const int start = slot * kCascadeStep + 1;
  return {WrapCascade(start, screen_width, 180), WrapCascade(start, work_height, 150),
          screen_width - shrink - kFurnitureWidth, work_height - shrink - kFurnitureHeight};
}

ScreenSize ScreenAroundClient(int client_width, int client_height) {
  return {client_width + kFurnitureWidth, client_height + kFurnitureHeight};
}

WindowPlacement FitInClient(const WindowPlacement& wanted, int client_width, int client_height) {
  WindowPlacement fitted = wanted;
  FitSpan(fitted.x, fitted.width, client_width, kMinFitWidth);
  FitSpan(fitted.y, fitted.height, client_height, kMinFitHeight);
  return fitted;
}

}  // namespace vix
