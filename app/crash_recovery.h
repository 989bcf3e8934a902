#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_table.h"
#include "editor/line_end_style.h"

namespace vix {

class DocumentWindow;
class FileSystem;

// A document's unsaved text as a recovery file holds it.
struct RecoveredText {
  std::string name;  // the document's file; empty for an untitled one
  LineEndStyle style = LineEndStyle::Dos;
  std::string text;
};

// The bytes of a recovery file: a header line, the name with its length
// before it (a name may hold any byte), the style, then the text as it is.
std::string EncodeRecovery(const RecoveredText& recovered);
// Nothing when the bytes are no recovery file.
std::optional<RecoveredText> DecodeRecovery(std::string_view bytes);

// Keeps the unsaved text of every open document on disk, so that a crash or
// a killed process loses at most a few seconds of typing. Driven by the
// timer tick: a document's text is written (atomically) once it has stayed
// unchanged for a while, never while the user types; a saved or closed
// document's file goes away.
class CrashRecovery {
 public:
  CrashRecovery(FileSystem& files, std::filesystem::path directory)
      : files_(files), directory_(std::move(directory)) {}

  // Once per timer tick for every slot, with its document (or nothing).
  void Tick(int slot, const DocumentWindow* doc);
  // The slot's document closed normally: its unsaved text is not wanted.
  void Forget(int slot);

  // Recovery files an earlier run left behind, oldest name first.
  std::vector<std::filesystem::path> Leftovers() const;
  std::optional<RecoveredText> Read(const std::filesystem::path& file) const;

 private:
  // What a document looked like at the last tick: text revision, name and
  // style are all a recovery file holds besides the text itself.
  struct Seen {
    std::uint64_t revision = 0;
    std::string name;
    LineEndStyle style = LineEndStyle::Dos;
    bool operator==(const Seen&) const = default;
  };
  struct Watch {
    std::optional<Seen> seen;     // at the last tick
    int idle_ticks = 0;           // ticks since it last changed
    int unwritten_ticks = 0;      // ticks since the file was last written
    std::optional<Seen> written;  // what the recovery file holds; none: no file
  };
  std::filesystem::path FileOf(int slot) const;
  void Write(int slot, const DocumentWindow& doc, Watch& watch);

  FileSystem& files_;
  std::filesystem::path directory_;
  std::array<Watch, DocumentTable::kSlots> watches_;
};

}  // namespace vix
