#pragma once
#include <string>
#include <vector>

namespace vix {

// The lock lights of the keyboards the kernel knows, read from
// /sys/class/leds. With no such light (a remote or virtual display) a lock
// reads as off.
class KeyboardLeds {
 public:
  KeyboardLeds();

  bool CapsLockOn() const { return AnyOn(caps_); }
  bool NumLockOn() const { return AnyOn(num_); }

 private:
  static bool AnyOn(const std::vector<std::string>& brightness_files);

  std::vector<std::string> caps_, num_;
};

}  // namespace vix
