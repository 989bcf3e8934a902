#include "resources/accelerators.h"

#include <array>
#include <cctype>
#include <string>

namespace vix {
namespace {

// The accelerator table "Acc". To add a shortcut, add a row; the Qt front
// end and the batch `shortcut` directive both read this table.
constexpr std::array kAcc = {
    Accelerator{false, true, false, ",", 527, ','},
    Accelerator{false, true, false, ".", 528, '.'},
    Accelerator{false, true, false, "`", 103, '`'},
    Accelerator{false, true, false, "Space", 555, ' '},
    Accelerator{false, false, false, "F1", 109},
    Accelerator{true, false, false, "F1", 102},
    Accelerator{true, false, false, "N", 24331},
    Accelerator{true, false, false, "O", 24332, 15},
    Accelerator{true, false, false, "S", 24333},
    Accelerator{false, true, false, "F4", 24340},
    Accelerator{false, false, false, "F3", 24328},
    Accelerator{true, false, false, "F", 24326},
    Accelerator{true, false, false, "Right", 598},
    Accelerator{true, false, false, "Left", 597},
    Accelerator{true, false, false, "T", 621},
    Accelerator{true, false, false, "Z", 620},
    Accelerator{true, false, false, "Y", 620, 25},
    Accelerator{true, false, false, "R", 599},
    Accelerator{true, false, false, "Enter", 505},
    Accelerator{true, false, false, "B", 601},
    Accelerator{true, false, false, "I", 602},
    Accelerator{true, false, false, "P", 506},
    Accelerator{true, false, false, "H", 508},
    Accelerator{false, false, false, "F6", 535},
    Accelerator{false, true, false, "1", 611},
    Accelerator{false, true, false, "2", 612},
    Accelerator{false, true, false, "3", 613},
    Accelerator{false, true, false, "4", 614},
    Accelerator{false, true, false, "5", 615},
    Accelerator{false, true, false, "6", 616},
    Accelerator{false, true, false, "0", 610},
    Accelerator{true, true, false, "X", 537},
    Accelerator{true, true, false, "C", 538},
    Accelerator{false, false, false, "F12", 622},
    Accelerator{true, false, false, "'", 554},
    Accelerator{true, false, false, ",", 551},
    Accelerator{true, false, false, ".", 552},
    Accelerator{true, false, false, "D", 697, 4, false},
    Accelerator{false, true, false, "Backspace", 24325},
};

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() { return kAcc; }

std::optional<CommandId> FindAccelerator(std::string_view keys) {
  Accelerator want;
  // Split at '+' signs, but a trailing "+" after a '+' is the key itself.
  while (true) {
    const size_t plus = keys.find('+', 1);
    if (plus == std::string_view::npos) break;
    const std::string_view mod = keys.substr(0, plus);
    if (SameKey(mod, "Ctrl")) want.ctrl = true;
    else if (SameKey(mod, "Alt")) want.alt = true;
    else if (SameKey(mod, "Shift")) want.shift = true;
    else return std::nullopt;
    keys.remove_prefix(plus + 1);
  }
  if (keys.empty()) return std::nullopt;
  for (const auto& a : kAcc)
    if (a.ctrl == want.ctrl && a.alt == want.alt && a.shift == want.shift && SameKey(a.key, keys))
      return a.command;
  return std::nullopt;
}

}  // namespace vix
