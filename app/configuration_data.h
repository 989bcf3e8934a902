#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/app_settings.h"
#include "dialogs/custom_colors.h"
#include "dialogs/file_search_params.h"
#include "dialogs/structure_params.h"
#include "dialogs/url_history.h"
#include "editor/czech_keyboard.h"

namespace vix {

// Placement of the main window in its last normal (neither minimized nor
// maximized) state, in screen pixels, with the window style words.
struct MainWindowAttributes {
  std::uint32_t style = 0;
  std::uint32_t ext_style = 0;
  std::int16_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const MainWindowAttributes&) const = default;
};

// A document window open at the end of the last run. Positions are offsets
// into the text as held in memory (CR LF line ends).
struct DesktopEntry {
  std::string file_name;  // absolute path
  std::uint16_t sel_start = 0;
  std::uint16_t sel_end = 0;  // the caret
  std::uint16_t top_line = 0;
  bool operator==(const DesktopEntry&) const = default;
};

constexpr std::size_t kRecentFileCount = 6;
constexpr std::size_t kPathField = 81;  // 80 characters and the NUL
constexpr std::size_t kDesktopNameField = 80;
constexpr std::size_t kSearchTextKept = 43;
constexpr std::uint16_t kFirstTipNumber = 2001;

// Everything that survives a restart. Between the read at start-up and the
// write at the end each value lives with the part of the program that uses
// it; this record only carries them to and from the file.
struct ConfigurationData {
  // Empty when no file was read or it held no usable size: the main window
  // keeps its own placement then. Written as zeros when empty.
  std::optional<MainWindowAttributes> main_window;
  KeyboardSwitches keyboard;
  std::uint16_t tip_number = kFirstTipNumber;
  StructureParams structure;
  AppSettings settings;  // including the browser path
  TagColors tag_colors;
  std::string last_image_path;
  std::array<std::string, kRecentFileCount> recent_files;  // most recent first
  // The search text of find and replace; only its first 43 bytes are kept,
  // and nothing else of that record.
  std::string search_text;
  CustomColors custom_colors = DefaultCustomColors();
  std::string working_directory;
  UrlHistory url_history;
  FileSearchParams file_search = DefaultFileSearchParams();
  std::vector<DesktopEntry> desktop;

  // The file search starts in the user's home directory.
  static FileSearchParams DefaultFileSearchParams();

  bool operator==(const ConfigurationData&) const = default;
};

}  // namespace vix
