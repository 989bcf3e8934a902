/*
 * Converts ConfigurationData to and from the file's bytes: a 37-byte header, the shared
 * ConfigurationFields list, a one-byte count and that many desktop entries. Encoding first trims
 * the data to what the fields can hold whole. Decoding checks the header and runs the same field
 * list through a reader. If any field runs past the end, all decoded data is dropped.
 */
#include "app/configuration_format.h"

#include <algorithm>

#include "app/config_fields.h"
#include "app/config_records.h"

namespace vix {
namespace {

// A copy holding only what the fixed fields can keep whole.
ConfigurationData StorableCopy(const ConfigurationData& data) {
  ConfigurationData copy = data;
  // stable_partition keeps the fitting names in their order at the front, so names A, overlong B,
  // C become A, C and an empty slot.
  auto unfit_recent =
      std::stable_partition(copy.recent_files.begin(), copy.recent_files.end(),
                            [](const std::string& name) { return FitsField(name, kPathField); });
  std::fill(unfit_recent, copy.recent_files.end(), std::string());
  std::erase_if(copy.desktop, [](const DesktopEntry& e) {
    return e.file_name.empty() || !FitsField(e.file_name, kDesktopNameField);
  });
  // The count is stored in one byte, so at most 255 entries are kept.
  if (copy.desktop.size() > 255) copy.desktop.resize(255);
  return copy;
}

}  // namespace

std::vector<char> EncodeConfiguration(const ConfigurationData& data) {
  ConfigurationData d = StorableCopy(data);
  // A missing placement is written as zeros, and decoding's width and height check turns that back
  // into none.
  MainWindowAttributes window = data.main_window.value_or(MainWindowAttributes{});
  ConfigFieldWriter writer;
  writer.Prefix(std::string(kConfigurationHeader) + '\x1A', kConfigurationHeaderField);
  ConfigurationFields(writer, window, d);
  writer.Byte(d.desktop.size());
  for (DesktopEntry& entry : d.desktop) DesktopEntryFields(writer, entry);
  return writer.bytes();
}

DecodedConfiguration DecodeConfiguration(std::string_view bytes) {
  if (bytes.size() < kConfigurationHeaderField) return {ConfigurationReadStatus::kShortHeader, {}};
  // The two bytes after the header text are not looked at.
  if (bytes.substr(0, kConfigurationHeader.size()) != kConfigurationHeader)
    return {ConfigurationReadStatus::kWrongHeader, {}};

  DecodedConfiguration result;
  ConfigurationData& d = result.data;
  ConfigFieldReader reader(bytes.substr(kConfigurationHeaderField));
  MainWindowAttributes window;
  ConfigurationFields(reader, window, d);
  std::uint8_t count = 0;
  reader.Byte(count);
  // With reopening off, no entry is read, and any bytes after the count are ignored.
  if (!d.settings.reopen_windows) count = 0;
  for (int i = 0; i < count && reader.ok(); ++i) {
    DesktopEntry entry;
    DesktopEntryFields(reader, entry);
    if (reader.ok()) d.desktop.push_back(entry);
  }
  if (!reader.ok()) return {ConfigurationReadStatus::kReadError, {}};
  // A window without area would be invisible; the platform's own placement
  // is the better choice then.
  if (window.width > 0 && window.height > 0) d.main_window = window;
  return result;
}

}  // namespace vix
