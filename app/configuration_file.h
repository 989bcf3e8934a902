#pragma once
#include <filesystem>
#include <utility>

#include "app/configuration_data.h"

namespace vix {

class Platform;

// The one file that keeps the program's state between runs (vix.dsk in the
// settings directory, see ConfigurationFilePath). Read once at start-up and
// written once at the end. Messages go through the platform with the
// exclamation icon.
class ConfigurationFile {
 public:
  ConfigurationFile(std::filesystem::path path, Platform& platform)
      : path_(std::move(path)), platform_(platform) {}

  // The stored state, or the defaults: silently when there is no file (the
  // first run), with a message when the file cannot be used. The caller
  // applies what came back, including making the working directory current.
  ConfigurationData Read();

  // Writes the whole file anew, creating its directory on demand. On failure
  // the message is shown, the previous file stays as it was and no partial
  // file is left behind. True when written.
  bool Write(const ConfigurationData& data);

 private:
  void ShowReadError(const char* text);

  std::filesystem::path path_;
  Platform& platform_;
};

}  // namespace vix
