/*
 * Builds the window bar's buttons from the open documents, one every 135 pixels, and maps clicks
 * back to a document's slot. Repaint stores what it drew so that HasChanges can tell the caller
 * whether another repaint is needed.
 */
#include "furniture/window_bar.h"

#include <algorithm>

#include "resources/toolbar_data.h"

namespace vix {
namespace {

constexpr int kMaxCaptionWidth = 100;
constexpr std::size_t kCaptionCut = 4;

// Drops the last `count` characters of UTF-8 text, never half a character.
std::string DropLastCharacters(std::string text, std::size_t count) {
  // Backs over continuation bytes (10xxxxxx) to the start of the last character and erases from
  // there.
  for (std::size_t i = 0; i < count && !text.empty(); ++i) {
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
  }
  return text;
}

}  // namespace

std::string WindowBarCaption(std::string_view file_name, bool bold, const CaptionWidth& width) {
  if (file_name.empty()) file_name = "Nepojmenovaný";
  const std::size_t slash = file_name.find_last_of('/');
  std::string caption(slash == std::string_view::npos ? file_name : file_name.substr(slash + 1));
  // The caption is trimmed once: a caption still too wide after losing four characters stays as it
  // is.
  if (width(caption, bold) > kMaxCaptionWidth) caption = DropLastCharacters(caption, kCaptionCut);
  return caption;
}

void WindowBar::Repaint(std::span<const WindowBarEntry> documents, int active_slot,
                        const CaptionWidth& width) {
  buttons_.clear();
  drawn_.assign(documents.begin(), documents.end());
  active_slot_ = active_slot;
  for (const WindowBarEntry& doc : documents) {
    // Button n starts at n * 135. For the second button, the rect spans 145 to 270, the caption
    // centre is 214 and the picture is at x 147.
    const int left = static_cast<int>(buttons_.size()) * kWindowBarButtonPitch;
    const bool active = doc.slot == active_slot;
    buttons_.push_back({doc.slot, Rect{left + 10, 4, left + kWindowBarButtonPitch, 21},
                        WindowBarCaption(doc.file_name, active, width), left + 79,
                        Point{left + 12, 7}, doc.modified ? kBitmapModified : kBitmapSaved, active,
                        doc.modified});
  }
}

bool WindowBar::HasChanges(std::span<const WindowBarEntry> documents, int active_slot) const {
  return active_slot != active_slot_ ||
         !std::equal(documents.begin(), documents.end(), drawn_.begin(), drawn_.end());
}

std::optional<int> WindowBar::Click(Point p) const {
  // A click whose x % 135 is below 11 falls in the gap before a button. For example, x 140 would
  // give index 1, but 140 % 135 is 5, so it gives nothing.
  if (p.y < 4 || p.y > 22 || p.x % kWindowBarButtonPitch < 11) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(p.x / kWindowBarButtonPitch);
  if (index >= buttons_.size()) return std::nullopt;
  return buttons_[index].slot;
}

}  // namespace vix
