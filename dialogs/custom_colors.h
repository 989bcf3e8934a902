#pragma once
#include <array>
#include <cstddef>

#include "platform/platform_types.h"

namespace vix {

// The colour picker's sixteen custom colours, kept across runs.
using CustomColors = std::array<Rgb, 16>;

// Start values: a ramp of blues, RGB(0, 0, 16·k) for slot k.
constexpr CustomColors DefaultCustomColors() {
  CustomColors colors{};
  for (std::size_t k = 0; k < colors.size(); ++k) colors[k] = MakeRgb(0, 0, 16 * k);
  return colors;
}

}  // namespace vix
