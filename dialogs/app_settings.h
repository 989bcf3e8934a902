#pragma once
#include <string>

#include "platform/platform_types.h"

namespace vix {

// The six editor colours, in the order the configuration file keeps them.
struct TagColors {
  Rgb text = MakeRgb(0, 0, 0);
  Rgb tags = MakeRgb(0, 0, 255);
  Rgb strings = MakeRgb(0, 128, 0);
  Rgb numbers = MakeRgb(255, 0, 128);
  Rgb comment = MakeRgb(128, 128, 128);
  Rgb block = MakeRgb(0, 255, 255);  // selected text
  bool operator==(const TagColors&) const = default;
};

// The program's options; the defaults are those of a first run.
struct AppSettings {
  bool backup_files = true;
  bool reopen_windows = true;
  bool wrap_text = false;
  bool colour_tags = true;
  std::string browser_path;  // empty: not defined
  bool operator==(const AppSettings&) const = default;
};

}  // namespace vix
