#pragma once
#include <functional>
#include <optional>
#include <string>

namespace vix {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Why the desktop program has no display to open, as one line for standard
// error; nothing when the environment names one (DISPLAY, WAYLAND_DISPLAY,
// or a QT_QPA_PLATFORM that needs neither, such as offscreen).
std::optional<std::string> MissingDisplay(const EnvironmentLookup& environment);

// Qt ends the program with abort() when its platform plugin cannot open the
// display the environment names. Between the construction of this guard
// and Release, that becomes one line on standard error and exit status 2;
// Qt's other messages meanwhile are held back and passed on at Release.
// One guard at a time.
class DisplayOpeningGuard {
 public:
  explicit DisplayOpeningGuard(const EnvironmentLookup& environment);
  ~DisplayOpeningGuard() { Release(); }
  DisplayOpeningGuard(const DisplayOpeningGuard&) = delete;
  DisplayOpeningGuard& operator=(const DisplayOpeningGuard&) = delete;

  void Release();

 private:
  bool active_ = true;
};

}  // namespace vix
