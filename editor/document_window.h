#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/disk_state.h"
#include "editor/document_observer.h"
#include "editor/line_end_style.h"
#include "editor/line_index.h"
#include "editor/line_wrap.h"
#include "editor/text_encoding.h"

namespace vix {

class Platform;

constexpr std::uint16_t kMaxTextLength = 64000;
constexpr std::uint16_t kNoLine = 65535;

// Document text: characters, each counted as one position.
using DocText = std::u32string;
using DocTextView = std::u32string_view;

// The characters of cp1250 bytes, for the program's own cp1250 literals
// and records that go into a document.
DocText Cp1250Characters(std::string_view cp1250);

// The text of one open document and the operations every other part of the
// program uses to read and change it.
//
// Contracts: the text is characters its encoding can hold, without NUL, at
// most kMaxTextLength characters; a line break is CR LF whatever the file's style; a selection
// end never lies between the CR and the LF of a line break; after every
// operation SelStart <= SelEnd.
class DocumentWindow {
 public:
  DocumentWindow(Platform& platform, std::string file_name);

  void SetObserver(DocumentObserver* observer) { observer_ = observer; }

  // Groups the changes up to the matching EndEdit into one edit, told to
  // the observer once at the outermost EndEdit. Nesting is allowed; every
  // changing operation is an edit of its own as well.
  void BeginEdit();
  void EndEdit();
  Platform& platform() const { return platform_; }

  // Selection.
  std::uint16_t SelStart() const { return sel_start_; }
  std::uint16_t SelEnd() const { return sel_end_; }
  bool SelReversed() const { return sel_reversed_; }
  void SetSelReversed(bool reversed) { sel_reversed_ = reversed; }
  // The caret stands at SelStart when the selection was made backwards.
  std::uint16_t CaretPos() const { return sel_reversed_ ? sel_start_ : sel_end_; }
  bool SetSelection(std::uint16_t start, std::uint16_t end);

  // Editing.
  bool InsertText(DocTextView text);
  bool InsertText(std::string_view cp1250) { return InsertText(Cp1250Characters(cp1250)); }
  bool DeleteSelection();
  bool DeleteRange(std::uint16_t start, std::uint16_t end);
  bool DeleteLine(std::uint16_t line);
  void ClearText();
  // A bulk edit (replace all) in one step: the whole text becomes `text`,
  // the selection (start, end); Modified is set, UndoText dropped and the
  // observer told once. Refused with a beep beyond kMaxTextLength.
  bool ReplaceText(DocTextView text, std::uint16_t start, std::uint16_t end);
  bool ReplaceText(std::string_view cp1250, std::uint16_t start, std::uint16_t end) {
    return ReplaceText(Cp1250Characters(cp1250), start, end);
  }
  bool CanUndo() const { return undo_text_.has_value(); }
  void Undo();

  // Reading.
  const DocText& Characters() const { return text_; }
  // The text as its file holds it (without a byte-order mark).
  std::string Text() const;
  std::uint16_t GetTextLength() const { return static_cast<std::uint16_t>(text_.size()); }
  DocText GetSubText(std::uint16_t start, std::uint16_t end) const;
  std::uint16_t GetLineCount() const;
  std::uint16_t GetLineFromPos(std::uint16_t pos) const;
  std::uint16_t GetLineStart(std::uint16_t line) const;
  std::uint16_t GetLineLength(std::uint16_t line) const;
  // Copies at most size - 1 characters of the line; true when all fitted.
  bool GetLine(DocText& out, std::size_t size, std::uint16_t line) const;
  DocText LineText(std::uint16_t line) const;
  std::uint16_t GetLineStartOf(std::uint16_t pos) const;

  // Clipboard commands. A paste wraps the lines it made long by `wrap`.
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard(LineWrap wrap);
  // The same with the desktop's primary selection (a middle click).
  void PastePrimarySelection(LineWrap wrap);

  // Typing in overwrite mode: the character at the caret (selection empty)
  // becomes `c` and the caret moves past it; the length stays. False at
  // the end of the text or with a selection.
  bool OverwriteChar(char32_t c);

  // Re-breaks lines longer than `wrap` allows from `from` on, when it is
  // on; see auto_wrap.cpp.
  void AutoWrap(std::uint16_t from, LineWrap wrap);

  // State.
  bool IsModified() const { return modified_; }
  void ClearModified();
  void SetModified();
  const std::string& FileName() const { return file_name_; }  // empty: none
  void SetFileName(std::string_view name);
  std::string Caption() const;
  bool IsUntitled() const { return is_untitled_; }
  void SetUntitled(bool untitled) { is_untitled_ = untitled; }
  // Grows with every change of the text, so watchers can tell a change
  // without comparing texts.
  std::uint64_t Revision() const { return revision_; }
  LineEndStyle Style() const { return line_end_style_; }
  void SetStyle(LineEndStyle style) { line_end_style_ = style; }
  const DocumentEncoding& Encoding() const { return encoding_; }
  void SetEncoding(const DocumentEncoding& encoding) { encoding_ = encoding; }
  int RegistrySlot() const { return registry_slot_; }
  void SetRegistrySlot(int slot) { registry_slot_ = slot; }
  DiskState& Disk() { return disk_; }
  const DiskState& Disk() const { return disk_; }

 private:
  class EditScope;
  void Splice(std::uint16_t pos, std::uint16_t remove, DocTextView insert);
  void PasteText(std::optional<std::string> utf8, LineWrap wrap);

  Platform& platform_;
  DocumentObserver* observer_ = nullptr;
  DocText text_;
  LineIndex lines_;  // in step with text_
  std::uint16_t sel_start_ = 0, sel_end_ = 0;
  bool sel_reversed_ = false;
  bool modified_ = false;
  std::string file_name_;
  bool is_untitled_ = true;
  std::uint64_t revision_ = 0;
  LineEndStyle line_end_style_ = LineEndStyle::Dos;
  DocumentEncoding encoding_;
  std::optional<DocText> undo_text_;
  std::uint16_t undo_pos_ = 0;
  int registry_slot_ = -1;
  DiskState disk_;

  // The edit in progress: its depth, where it started, and the span of
  // text it changed so far (unchanged head and tail lengths).
  struct OpenEdit {
    int depth = 0;
    std::uint16_t sel_start = 0, sel_end = 0;
    bool modified = false;
    std::size_t length = 0;
    bool text_changed = false;
    std::size_t head = 0, tail = 0;
    bool lines_moved = false;
  };
  OpenEdit edit_;
};

// One operation as one edit.
class DocumentWindow::EditScope {
 public:
  explicit EditScope(DocumentWindow& doc) : doc_(doc) { doc_.BeginEdit(); }
  ~EditScope() { doc_.EndEdit(); }
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

 private:
  DocumentWindow& doc_;
};

constexpr const char* kUntitledCaption = "(Nepojmenovaný)";

}  // namespace vix
