#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/command_id.h"

namespace vix {

// Item flags, combined with |.
enum MenuItemFlag : std::uint8_t {
  kMenuSeparator = 1,  // a line; text and command unused
  kMenuGrey = 2,       // shown but not selectable
  kMenuChecked = 4,
};

// One item of a menu: a command, a separator or a submenu (an item with
// children, whose own command is unused). Texts are UTF-8 with "&" before
// the mnemonic letter.
struct MenuItem {
  std::string text;
  CommandId command = 0;
  std::uint8_t flags = 0;
  std::vector<MenuItem> children;
};

}  // namespace vix
