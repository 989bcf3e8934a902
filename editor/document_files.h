#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "editor/document_window.h"

namespace vix {

class FileSystem;
class Platform;
class StatusReport;
class TextView;
struct AppSettings;

// Reading a document from its file and writing it back, with the questions
// asked before a file is overwritten or a changed document is closed.
//
// Files hold cp1250 or UTF-8 (the document's encoding, found on load and
// kept on save) with DOS (CR LF) or UNIX (LF) line ends; in memory the text
// is characters and a line break is always CR LF, so the conversions happen
// only here. Writes
// replace the file atomically: a failed write keeps the old content.
class DocumentFiles {
 public:
  // `status` hears what a read or write is doing and how far it got.
  DocumentFiles(StatusReport& status, const AppSettings& settings)
      : status_(status), settings_(settings) {}

  // Loads the document's named file. A name that does not exist yet leaves
  // an empty document under that name (saving creates the file); a file that
  // exists but cannot be read is reported and the document becomes untitled,
  // so that it can never overwrite that file unnoticed. True when the
  // file's text was read.
  bool ReadFile(DocumentWindow& doc);
  // Writes the text in the document's style; true when the file was
  // written whole. A failure is reported and leaves the document modified.
  bool WriteFile(DocumentWindow& doc);

  // Ctrl+S (24333); an untitled document asks for a name. Asks before it
  // overwrites a file another program changed, or one the document does not
  // hold whole (No there leads to Save As).
  bool Save(DocumentWindow& doc);
  // True when a name was chosen and the file written.
  bool SaveAs(DocumentWindow& doc);
  // 24334 (DOS) and 534 (UNIX): Save As writing the new style; the document
  // keeps its old style when nothing was written.
  bool SaveAsStyle(DocumentWindow& doc, LineEndStyle style);
  // True when `name` may be written: it does not exist, or the user agreed.
  // A FIFO, device or directory is refused with the write error at once.
  bool ConfirmOverwrite(Platform& platform, const std::string& name) const;
  // Keeps the old content of `name` as its ".bak" file when the option is on.
  // Failures are silent: a missing backup must not stop a save.
  void MakeBackup(FileSystem& files, const std::string& name) const;
  // When the file of the document of `view` changed on disk since it was
  // loaded or saved: reloads it, keeping the caret line (in view), or asks
  // first when the document has changes of its own (a No is not asked again
  // for the same file).
  void ReloadIfChanged(TextView& view);
  // True when the document's file differs from when it was last loaded or
  // saved: another program wrote, created or removed it.
  bool ChangedOnDisk(const DocumentWindow& doc) const;
  // True when the window may close: unchanged, saved, or the user said No.
  bool ConfirmClose(DocumentWindow& doc);

 private:
  // Reads the file in pieces, converts each piece's bytes (`last` for the
  // final one), decodes them in `encoding` and appends the characters to
  // `text`. A piece never ends inside a UTF-8 sequence: an incomplete one
  // goes on with the next piece. Stops (with a beep) once a piece would
  // take the text past kMaxTextLength: that piece and the rest are left out.
  // Not whole then, nor (without a beep) when reading stops short, a read
  // fails or a NUL byte is left out.
  struct Appended {
    bool whole = false;
    std::uintmax_t kept_bytes = 0;  // converted bytes that went in
  };
  using PieceConverter = std::function<std::string(std::string_view piece, bool last)>;
  Appended AppendPieces(Platform& platform, std::u32string& text, std::istream& in,
                        std::size_t piece_size, std::uintmax_t size, TextEncoding encoding,
                        const PieceConverter& convert);
  // Both return true when the document holds the whole file.
  bool ReadDosFile(DocumentWindow& doc, std::istream& in, std::uintmax_t size);
  bool ReadUnixFile(DocumentWindow& doc, std::istream& in, std::uintmax_t size);
  void ShowProgress(std::uintmax_t done, std::uintmax_t total);

  StatusReport& status_;
  const AppSettings& settings_;
};

// 106: switches between DOS and UNIX; nothing is written.
void ToggleLineEndStyle(DocumentWindow& doc);

// DOS unless the first line end within the first 1,000 bytes is a bare LF.
LineEndStyle DetectLineEndStyle(std::string_view head);
// INDEX.HTM -> INDEX.bak; a name without a short extension gets ".bak"
// appended (INDEX.HTML -> INDEX.HTML.bak).
std::string BackupName(std::string_view name);

// A document's name as the program holds it: absolute and lexically normal;
// links are not resolved, so the name shown is the one the user gave.
std::string AbsoluteDocumentPath(std::string_view name);
// True when two names lead to the same file, whatever the spelling.
bool SameDocumentFile(std::string_view a, std::string_view b);

constexpr const char* kOpenCaption = "Otevření souboru";
constexpr const char* kWriteErrorCaption = "Chyba při zápisu";

}  // namespace vix
