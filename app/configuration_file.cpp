#include "app/configuration_file.h"

#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "app/configuration_format.h"
#include "editor/reader_stream.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kReadCaption = "Vix - Chyba";
constexpr const char* kWriteCaption = "Chyba";
constexpr const char* kWriteError = "Chyba při zápisu do konfiguračního souboru.";
constexpr const char* kLowMemory = "Málo paměti pro otevření konfiguračního souboru.";

// The message for each way a file can be unusable; indexed by the status.
constexpr const char* kReadMessages[] = {
    nullptr,                                       // kOk
    "Nepodařilo se otevřít konfigurační soubor.",  // kShortHeader
    "Chybný konfigurační soubor!",                 // kWrongHeader
    "Chyba při čtení konfiguračního souboru.",     // kReadError
};

}  // namespace

void ConfigurationFile::ShowReadError(const char* text) {
  platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kReadCaption, text);
}

ConfigurationData ConfigurationFile::Read() {
  const std::unique_ptr<FileReader> reader = platform_.Files().OpenForReading(path_.string());
  if (!reader) {
    // No file means the defaults; a FIFO, device or directory in its place
    // is said at once (it is never opened, so it cannot block the start).
    const FileKind kind = platform_.Files().Stat(path_.string()).kind;
    if (kind == FileKind::Directory || kind == FileKind::Other)
      ShowReadError(kReadMessages[static_cast<int>(ConfigurationReadStatus::kShortHeader)]);
    return ConfigurationData{};
  }
  ReaderStream in(*reader);
  try {
    // No valid file is longer, so a stray large file costs nothing.
    std::string bytes(kMaxConfigurationSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    DecodedConfiguration decoded = DecodeConfiguration(bytes);
    if (const char* text = kReadMessages[static_cast<int>(decoded.status)]) ShowReadError(text);
    return std::move(decoded.data);
  } catch (const std::bad_alloc&) {
    ShowReadError(kLowMemory);
    return ConfigurationData{};
  }
}

bool ConfigurationFile::Write(const ConfigurationData& data) {
  std::vector<char> bytes = EncodeConfiguration(data);
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  const std::unique_ptr<FileWriter> file =
      ec ? nullptr : platform_.Files().OpenForReplacing(path_.string());
  const bool written =
      file && file->Write(std::string_view(bytes.data(), bytes.size())) && file->Commit();
  if (!written)
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kWriteCaption, kWriteError);
  return written;
}

}  // namespace vix
