#pragma once
#include <cstdint>

namespace vix {

// How a DocumentWindow tells its view what changed. A bulk change (loading,
// replace all) sends one full repaint, not one per edit.
class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void RepaintRequested() = 0;  // the whole view
  virtual void LinesRepaintRequested(std::uint16_t first_line, std::uint16_t last_line) = 0;
  virtual void CaretHideRequested() {}
  virtual void CaretShowRequested() {}
  virtual void ScrollCaretIntoViewRequested() {}
  virtual void CaptionChanged() {}
};

}  // namespace vix
