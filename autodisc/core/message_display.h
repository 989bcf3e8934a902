#pragma once

#include <string_view>

namespace autodisc {

// Shows a message to the user and returns once it has been seen: a box with an exclamation icon
// and an OK button, without an owner window.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;

  virtual void MessageBox(std::string_view caption, std::string_view text) = 0;
};

}  // namespace autodisc
