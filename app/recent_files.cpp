/*
 * Keeps the recent-file list as a fixed array, most recent first, and turns it into menu changes.
 * Add and Remove shift entries and set rebuild_needed_. RebuildMenu consumes that flag: it returns
 * one update, then nothing until the list changes again. ShortenPath trims menu texts, counting
 * length in UTF-8 code points.
 */
#include "app/recent_files.h"

#include <algorithm>

#include "editor/document_files.h"

namespace vix {
namespace {

constexpr std::size_t kKeptHead = 3;
constexpr std::string_view kEllipsis = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offsets where each UTF-8 character starts, plus the end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsContinuationByte(text[i])) starts.push_back(i);
  // The end sentinel makes size() - 1 the character count, and starts[k] is the byte offset of
  // character k.
  starts.push_back(text.size());
  return starts;
}

}  // namespace

void RecentFiles::Add(std::string_view name) {
  if (name.empty()) return;
  Remove(name);
  // Every entry moves one slot down to free the first, so a full list loses its sixth entry.
  std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
  entries_[0] = std::string(name);
  rebuild_needed_ = true;
}

void RecentFiles::Remove(std::string_view name) {
  if (name.empty()) return;
  // n advances only past a non-matching entry, so the entry shifted into slot n is tested as well.
  for (std::size_t n = 0; n < kCount;) {
    if (!SameDocumentFile(entries_[n], name)) {
      ++n;
      continue;
    }
    std::move(entries_.begin() + n + 1, entries_.end(), entries_.begin() + n);
    entries_.back().clear();
    rebuild_needed_ = true;
  }
}

const std::string& RecentFiles::Entry(std::size_t n) const {
  static const std::string kNone;
  return n >= 1 && n <= kCount ? entries_[n - 1] : kNone;
}

void RecentFiles::SetAll(const Entries& entries) {
  entries_ = entries;
  rebuild_needed_ = true;
}

std::optional<RecentMenuUpdate> RecentFiles::RebuildMenu() {
  if (!rebuild_needed_) return std::nullopt;
  RecentMenuUpdate update;
  update.removed = menu_items_;
  std::size_t shown = kShown;
  while (shown > 0 && entries_[shown - 1].empty()) --shown;
  for (std::size_t n = 1; n <= shown; ++n) {
    update.items.push_back(
        {static_cast<CommandId>(kFirstCommand + n - 1),
         "&" + std::to_string(n) + " " + ShortenPath(entries_[n - 1], kMenuChars)});
  }
  // The count includes the separator: three shown entries give 4, and none gives 0 because no
  // separator is inserted then.
  menu_items_ = static_cast<std::uint8_t>(shown == 0 ? 0 : shown + 1);
  rebuild_needed_ = false;
  return update;
}

std::string ShortenPath(std::string_view path, std::size_t max_chars) {
  const std::vector<std::size_t> starts = CharacterStarts(path);
  const std::size_t length = starts.size() - 1;
  if (length <= max_chars || max_chars < kKeptHead + kEllipsis.size()) return std::string(path);
  // The tail must fit behind the head and the ellipsis.
  const std::size_t search_from = length - max_chars + kKeptHead + kEllipsis.size();
  const std::size_t slash = path.find('/', starts[search_from]);
  if (slash == std::string_view::npos) return std::string(path);
  return std::string(path.substr(0, starts[kKeptHead])) + std::string(kEllipsis) +
         std::string(path.substr(slash));
}

}  // namespace vix
