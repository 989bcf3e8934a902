#pragma once
#include <string_view>

#include "platform/platform_types.h"

namespace vix {

// What the editor has to say on the status line. The editor only reports;
// the main window decides how its status line shows it.

// A short notice in its own colour, returned by a command that has one.
struct StatusNotice {
  std::string_view text;
  Rgb color;
};

// The running account of a long operation (reading or writing a file):
// what it does, then how far it got.
class StatusReport {
 public:
  // In the colour the line holds at the time.
  virtual void ShowText(std::string_view text) = 0;
  virtual void ShowProgress(int percent) = 0;

 protected:
  ~StatusReport() = default;
};

}  // namespace vix
