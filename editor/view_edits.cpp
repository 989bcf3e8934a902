/*
 * Runs a view's Paste, Select All and Undo on its document, the caret hidden while the text
 * changes.
 */
#include "editor/view_edits.h"

#include "editor/document_window.h"
#include "editor/text_view.h"

namespace vix {

void PasteIntoView(TextView& view) {
  view.HideCaret();
  view.Document().PasteFromClipboard(view.Wrap());
  view.RestoreCaret();
}

void SelectAllInView(TextView& view) {
  DocumentWindow& doc = view.Document();
  doc.SetSelection(0, doc.GetTextLength());
  // Reversed when the text is not empty, so the caret stands at the start.
  doc.SetSelReversed(doc.GetTextLength() > 0);
}

void UndoInView(TextView& view) {
  DocumentWindow& doc = view.Document();
  if (!doc.CanUndo()) return;
  view.HideCaret();
  doc.Undo();
  view.RestoreCaret();
  view.ScrollCaretIntoView();
}

}  // namespace vix
