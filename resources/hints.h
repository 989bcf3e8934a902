#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace vix {

// A hint of the string table: one sentence shown in the status line while a
// menu item is highlighted and in the toolbar tooltip.
struct Hint {
  std::uint16_t id;
  std::string_view text;
};

// The hints of numbers that are no command of the registry (a button
// picture, the system menu), sorted by number. Commands keep their hints in
// their registry rows.
std::span<const Hint> OtherHints();
// The hint of a command or other number; empty when it has none.
std::string_view HintText(std::uint16_t id);

}  // namespace vix
