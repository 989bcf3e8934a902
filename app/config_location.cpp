#include "app/config_location.h"

#include <cstdlib>

namespace vix {
namespace {

// An environment path that is set, non-empty and absolute; relative values
// are ignored, as the desktop's base directory rules say.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path HomeDirectory() {
  std::filesystem::path home = AbsoluteFromEnvironment("HOME");
  return home.empty() ? std::filesystem::path("/") : home;
}

std::filesystem::path ConfigurationDirectory() {
  std::filesystem::path base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) base = HomeDirectory() / ".config";
  return base / "vix";
}

std::filesystem::path StateDirectory() {
  std::filesystem::path base = AbsoluteFromEnvironment("XDG_STATE_HOME");
  if (base.empty()) base = HomeDirectory() / ".local" / "state";
  return base / "vix";
}

std::filesystem::path ConfigurationFilePath() { return ConfigurationDirectory() / "vix.dsk"; }

}  // namespace vix
