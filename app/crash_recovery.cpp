#include "app/crash_recovery.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "editor/document_window.h"
#include "platform/file_system.h"

namespace vix {
namespace {

constexpr std::string_view kHeader = "vix recovery 1\n";
constexpr std::string_view kExtension = ".recovery";
// Two seconds without a change before the text is written; typing without
// such a pause still has it written twice a minute.
constexpr int kIdleTicks = 20;
constexpr int kBusyTicks = 300;
// The longest text in a file's bytes: 64,000 characters of four UTF-8
// bytes each. No recovery file is larger than a header and such a text.
constexpr std::size_t kMaxTextBytes = 4 * std::size_t{kMaxTextLength};
constexpr std::size_t kMaxRecoveryBytes = kMaxTextBytes + 8192;

// Reads one "word\n" field off the front of `bytes`.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end + 1);
  return line;
}

}  // namespace

std::string EncodeRecovery(const RecoveredText& recovered) {
  std::string out(kHeader);
  out += std::to_string(recovered.name.size()) + "\n" + recovered.name + "\n";
  out += recovered.style == LineEndStyle::Unix ? "UNIX\n" : "DOS\n";
  return out + recovered.text;
}

std::optional<RecoveredText> DecodeRecovery(std::string_view bytes) {
  if (!bytes.starts_with(kHeader)) return std::nullopt;
  bytes.remove_prefix(kHeader.size());
  const auto length_text = TakeLine(bytes);
  std::size_t length = 0;
  if (!length_text ||
      std::from_chars(length_text->data(), length_text->data() + length_text->size(), length).ec !=
          std::errc{} ||
      length >= bytes.size() || bytes[length] != '\n')
    return std::nullopt;
  RecoveredText out;
  out.name = std::string(bytes.substr(0, length));
  bytes.remove_prefix(length + 1);
  const auto style = TakeLine(bytes);
  if (!style || (*style != "DOS" && *style != "UNIX")) return std::nullopt;
  out.style = *style == "UNIX" ? LineEndStyle::Unix : LineEndStyle::Dos;
  if (bytes.size() > kMaxTextBytes) return std::nullopt;
  out.text = std::string(bytes.substr(0, bytes.find('\0')));
  return out;
}

void CrashRecovery::Tick(int slot, const DocumentWindow* doc) {
  Watch& watch = watches_.at(static_cast<std::size_t>(slot));
  if (!doc || !doc->IsModified()) {
    Forget(slot);
    return;
  }
  ++watch.unwritten_ticks;
  // Only a due write encodes the text; a tick compares a counter and a name.
  Seen now{doc->Revision(), doc->FileName(), doc->Style()};
  if (now != watch.seen) {
    watch.seen = std::move(now);
    watch.idle_ticks = 0;
  } else {
    ++watch.idle_ticks;
  }
  const bool due = watch.idle_ticks >= kIdleTicks || watch.unwritten_ticks >= kBusyTicks;
  if (due && watch.seen != watch.written) Write(slot, *doc, watch);
}

void CrashRecovery::Write(int slot, const DocumentWindow& doc, Watch& watch) {
  std::error_code ec;
  // The texts are the user's own: the directory keeps others out.
  if (std::filesystem::create_directories(directory_, ec))
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ec);
  const std::unique_ptr<FileWriter> file = files_.OpenForReplacing(FileOf(slot).string());
  // A failure is tried again at the next tick; typing never waits for it.
  if (file && file->Write(EncodeRecovery({doc.FileName(), doc.Style(), doc.Text()})) &&
      file->Commit()) {
    watch.written = watch.seen;
    watch.unwritten_ticks = 0;
  }
}

void CrashRecovery::Forget(int slot) {
  Watch& watch = watches_.at(static_cast<std::size_t>(slot));
  if (watch.written) {
    std::error_code ec;
    std::filesystem::remove(FileOf(slot), ec);
  }
  watch = Watch{};
}

std::filesystem::path CrashRecovery::FileOf(int slot) const {
  // The process id keeps two running programs apart.
  return directory_ /
         (std::to_string(::getpid()) + "-" + std::to_string(slot) + std::string(kExtension));
}

std::vector<std::filesystem::path> CrashRecovery::Leftovers() const {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec))
    if (entry.path().extension() == kExtension && entry.is_regular_file(ec))
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<RecoveredText> CrashRecovery::Read(const std::filesystem::path& file) const {
  const std::unique_ptr<FileReader> reader = files_.OpenForReading(file.string());
  if (!reader) return std::nullopt;
  std::string bytes(kMaxRecoveryBytes, '\0');
  std::size_t used = 0;
  while (used < bytes.size()) {
    const auto got = reader->Read(bytes.data() + used, bytes.size() - used);
    if (!got) return std::nullopt;
    if (*got == 0) break;
    used += *got;
  }
  bytes.resize(used);
  return DecodeRecovery(bytes);
}

}  // namespace vix
