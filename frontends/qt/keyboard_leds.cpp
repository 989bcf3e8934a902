/*
 * Lists the sysfs LED entries whose names end in ::capslock or ::numlock once, keeping their
 * brightness file paths. Each lock query then reads those files, and a lock is on when any of its
 * lights reads above zero.
 */
#include "frontends/qt/keyboard_leds.h"

#include <filesystem>
#include <fstream>

namespace vix {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The lights are listed once; reading one is a small file read per tick.
KeyboardLeds::KeyboardLeds() {
  std::error_code ec;
  // The error_code overloads make a missing directory or a failed step end the listing instead of
  // throwing.
  for (fs::directory_iterator it("/sys/class/leds", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string brightness = (it->path() / "brightness").string();
    if (EndsWith(name, "::capslock")) caps_.push_back(brightness);
    if (EndsWith(name, "::numlock")) num_.push_back(brightness);
  }
}

bool KeyboardLeds::AnyOn(const std::vector<std::string>& brightness_files) {
  for (const std::string& file : brightness_files) {
    std::ifstream in(file);
    int level = 0;
    if (in >> level && level > 0) return true;
  }
  return false;
}

}  // namespace vix
