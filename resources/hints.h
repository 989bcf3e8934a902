#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace vix {

// A command hint of the string table: one sentence shown in the status line
// while the menu item is highlighted and in the toolbar tooltip.
struct Hint {
  std::uint16_t id;
  std::string_view text;
};

// The hints sorted by command number.
std::span<const Hint> HintTable();
// The hint of a command; empty when it has none.
std::string_view HintText(std::uint16_t id);

}  // namespace vix
