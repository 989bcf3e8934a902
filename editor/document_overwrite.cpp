/*
 * Overwrite typing: the one character at an empty selection is replaced in place, the caret steps
 * past it, and the saved deletion for Undo is dropped.
 */
#include "editor/document_window.h"

namespace vix {

bool DocumentWindow::OverwriteChar(char c) {
  if (sel_start_ != sel_end_ || sel_start_ >= text_.size()) return false;
  const EditScope edit(*this);
  Splice(sel_start_, 1, std::string_view(&c, 1));
  sel_start_ = ++sel_end_;
  modified_ = true;
  undo_text_.reset();
  return true;
}

}  // namespace vix
