#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_id.h"

namespace vix {

// One item of the recent-file list in the "&Soubor" menu.
struct RecentMenuItem {
  CommandId id;
  std::string text;
};

// What the front end does to the "&Soubor" menu: remove `removed` items
// just after "&Konec", then insert a separator and `items` there (nothing
// when `items` is empty).
struct RecentMenuUpdate {
  int removed = 0;
  std::vector<RecentMenuItem> items;
};

// The recently closed files, most recent first. Six names are kept and the
// first five are shown; the sixth comes into view when one of them leaves.
class RecentFiles {
 public:
  static constexpr std::size_t kCount = 6;
  static constexpr std::size_t kShown = 5;
  static constexpr CommandId kFirstCommand = 201;
  static constexpr std::size_t kMenuChars = 30;

  using Entries = std::array<std::string, kCount>;

  // Puts a name first, removing other spellings of it; nothing for "".
  void Add(std::string_view name);
  // Removes every entry naming that file; later entries move up.
  void Remove(std::string_view name);

  // Entry n = 1 ... 6; empty when there is none.
  const std::string& Entry(std::size_t n) const;
  const Entries& All() const { return entries_; }
  // Takes the list read from the configuration; the menu follows.
  void SetAll(const Entries& entries);

  bool RebuildNeeded() const { return rebuild_needed_; }
  // Items the menu holds for the list now: one separator plus the entries.
  std::uint8_t MenuItemCount() const { return menu_items_; }
  // The menu change after the list changed; nothing while it is up to date.
  std::optional<RecentMenuUpdate> RebuildMenu();

 private:
  Entries entries_;
  bool rebuild_needed_ = true;
  std::uint8_t menu_items_ = 0;
};

// Shortens a path for a menu to at most `max_chars` characters: its first
// three characters, "...", and its tail from a '/' on. A path without a
// suitable '/' stays whole. Characters are UTF-8 code points.
std::string ShortenPath(std::string_view path, std::size_t max_chars);

}  // namespace vix
