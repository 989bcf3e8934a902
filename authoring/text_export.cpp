/*
 * Exports a document as plain text. ForEachLine hands each line, with a percentage, to a
 * PlainTextConverter. Each line's output is encoded in the document's encoding and queued in a
 * BlockWriter, which writes 100-byte blocks to a replacing file. The file is committed only after
 * every line converted and the last partial block was written. ExportToText wraps this in a save
 * dialog, an overwrite question, a busy cursor and status-line progress.
 */
#include "authoring/text_export.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "authoring/plain_text_converter.h"
#include "editor/document_window.h"
#include "furniture/status_line.h"
#include "platform/busy_cursor.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kExportCaption = "Export";
constexpr std::size_t kMaxLineLength = 2999;  // a 3000-character line buffer with its NUL
constexpr std::size_t kBlockSize = 100;

// Calls `each` with every line of the document, without its line break, in
// order; stops early when it returns false.
bool ForEachLine(const DocumentWindow& doc,
                 const std::function<bool(DocTextView, int percent)>& each) {
  const DocTextView text = doc.Characters();
  const std::size_t count = doc.GetLineCount();
  std::size_t start = 0;
  for (std::size_t line = 0; line < count; ++line) {
    // A last line without CR LF runs to the text's end.
    std::size_t end = text.find(U"\r\n", start);
    if (end == DocTextView::npos) end = text.size();
    // The percentage is taken before the line is handled, so it stays below 100: three lines give
    // 0, 33 and 66.
    if (!each(text.substr(start, end - start), static_cast<int>(line * 100 / count))) return false;
    start = end + 2;
  }
  return true;
}

// The output buffer: written to the file in blocks of kBlockSize bytes.
class BlockWriter {
 public:
  BlockWriter(FileWriter& file, Platform& platform) : file_(file), platform_(platform) {}

  bool Put(std::string_view bytes) {
    while (!bytes.empty()) {
      // Fills only the room left in the block: with 70 bytes buffered and 50 coming, 30 go in, the
      // block is written, and the other 20 start the next one.
      const std::size_t n = std::min(bytes.size(), kBlockSize - buffer_.size());
      buffer_.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      if (buffer_.size() == kBlockSize && !Flush()) return false;
    }
    return true;
  }

  bool Flush() {
    // Also writes the final partial block; the error is shown here, so callers only pass false on.
    if (!file_.Write(buffer_)) {
      platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kExportCaption,
                            "Chyba při zápisu do souboru");
      return false;
    }
    buffer_.clear();
    return true;
  }

 private:
  FileWriter& file_;
  Platform& platform_;
  std::string buffer_;
};

class ProgressShower {
 public:
  explicit ProgressShower(StatusLine& status) : status_(status) {}
  void operator()(int percent) {
    // The same percentage twice draws nothing; shown_ starts at -1 so the first call always draws.
    if (percent == shown_) return;
    shown_ = percent;
    status_.ShowProgress(percent);
  }

 private:
  StatusLine& status_;
  int shown_ = -1;
};

bool AllowedToWrite(const std::string& path, Platform& platform) {
  std::error_code ec;
  // A path whose existence cannot be checked counts as absent and is written without asking.
  if (!std::filesystem::exists(path, ec)) return true;
  // Only Yes writes; No and Cancel both abandon the export.
  return platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel, kExportCaption,
                              "Soubor existuje. Přepsat?") == MessageAnswer::Yes;
}

}  // namespace

bool WriteTextExport(const DocumentWindow& doc, const std::string& path, Platform& platform,
                     const std::function<void(int percent)>& progress) {
  const std::unique_ptr<FileWriter> file = platform.Files().OpenForReplacing(path);
  if (!file) {
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kExportCaption,
                         "Chyba při zápisu do souboru");
    return false;
  }
  BlockWriter writer(*file, platform);
  // The plain text goes out in the document's encoding, with the document's
  // byte-order mark; the entities it decodes are characters both hold.
  const DocumentEncoding encoding = doc.Encoding();
  if (encoding.text == TextEncoding::Utf8 && encoding.byte_order_mark &&
      !writer.Put(kUtf8ByteOrderMark))
    return false;
  DocText line_output;
  PlainTextConverter converter(line_output);
  const bool converted = ForEachLine(doc, [&](DocTextView line, int percent) {
    if (progress) progress(percent);
    // A line longer than 2999 characters stops the walk, so nothing is flushed or committed.
    if (line.size() > kMaxLineLength) return false;
    // The converter only appends, so the buffer is emptied first; each Put writes just this line's
    // output.
    line_output.clear();
    converter.AddLine(line);
    return writer.Put(EncodeText(line_output, {encoding.text}));
  });
  // The last block, and the rename, make the export complete.
  return converted && writer.Flush() && file->Commit();
}

void ExportToText(DocumentWindow* active, Platform& platform, StatusLine& status) {
  if (!active) return;
  const std::optional<std::string> path = platform.ChooseFile(FileDialogKind::Save, "*.txt");
  if (!path || !AllowedToWrite(*path, platform)) return;
  status.ShowText("Export...");
  const BusyCursor busy(platform);
  ProgressShower progress(status);
  // This general message follows any write-error message BlockWriter already showed.
  if (!WriteTextExport(*active, *path, platform, progress))
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kExportCaption,
                         kExportFailedText);
}

}  // namespace vix
