#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/configuration_data.h"

namespace vix {

constexpr std::string_view kConfigurationHeader = "Vix HTML Editor vs 6.1 Desktop file";
constexpr std::size_t kConfigurationHeaderField = 37;  // the text, 0x1A, NUL
constexpr std::size_t kDesktopEntriesOffset = 4281;
constexpr std::size_t kDesktopEntrySize = 86;
// The count of desktop entries is one byte.
constexpr std::size_t kMaxConfigurationSize = kDesktopEntriesOffset + 255 * kDesktopEntrySize;

// The bytes of the configuration file for `data`. Paths that do not fit
// their fields are left out: recent files close up behind them, desktop
// entries without a storable name are not counted, other paths are empty.
std::vector<char> EncodeConfiguration(const ConfigurationData& data);

enum class ConfigurationReadStatus { kOk, kShortHeader, kWrongHeader, kReadError };

// What a file's bytes say. Anything but kOk comes with the defaults. With
// the option to reopen the last windows off, no desktop entry is taken.
struct DecodedConfiguration {
  ConfigurationReadStatus status = ConfigurationReadStatus::kOk;
  ConfigurationData data;
};
DecodedConfiguration DecodeConfiguration(std::string_view bytes);

}  // namespace vix
