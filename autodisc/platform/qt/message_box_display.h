#pragma once

#include <string_view>

#include "core/message_display.h"

namespace autodisc {

// Shows messages in a Qt message box when a display is there, else writes them to stderr as
// "CAPTION: text".
class MessageBoxDisplay : public MessageDisplay {
 public:
  void MessageBox(std::string_view caption, std::string_view text) override;
};

}  // namespace autodisc
