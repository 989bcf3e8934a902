#pragma once
#include <cstdint>

namespace vix {

// The main window's bookkeeping for its status line between timer ticks: a
// text held for some ticks (a tip, a document-check problem, a menu hint)
// and what the tick last drew, so that it rewrites the line only on change.
class StatusLineState {
 public:
  // What the tick last drew in the text panel.
  enum class Shown : std::uint8_t {
    DosInfo,   // the document information of a DOS document
    UnixInfo,  // the same for a UNIX document
    IdleText,  // the program's name while no document is open
    Other,     // anything else (a hint, a message): the next tick redraws
  };

  // Keeps the current text for `ticks` timer ticks.
  void Hold(std::uint8_t ticks) { hold_ticks_ = ticks; }
  void Release() { hold_ticks_ = 0; }
  bool Held() const { return hold_ticks_ > 0; }
  // One tick passed: true while the held text must stay.
  bool CountDownHold() {
    if (hold_ticks_ == 0) return false;
    --hold_ticks_;
    return true;
  }

  Shown shown() const { return shown_; }
  void SetShown(Shown shown) { shown_ = shown; }
  // Something wrote over the line; the next tick draws it anew.
  void Invalidate() { shown_ = Shown::Other; }

 private:
  std::uint8_t hold_ticks_ = 0;
  Shown shown_ = Shown::Other;
};

}  // namespace vix
