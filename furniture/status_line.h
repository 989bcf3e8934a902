#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "editor/status_report.h"
#include "platform/platform_types.h"

namespace vix {

// The one status line of the main window: a text in a colour, and a
// progress bar across it during long operations. Texts are UTF-8.
class StatusLine : public StatusReport {
 public:
  // The colour applies to the next text shown; after each drawing it falls
  // back to black, so a caller sets it right before each message.
  void SetTextColor(Rgb color) { color_ = color; }
  void ShowText(std::string_view text) override;
  void Clear() { ShowText(""); }
  // Draws the caret position text in the indicator panel. A text shown
  // afterwards is padded with blanks across the whole strip and wipes it.
  void ShowPosition(std::string_view text);
  // Draws the progress bar up to `percent` of the width.
  void ShowProgress(int percent) override;

  const std::string& Text() const { return text_; }
  const std::string& Position() const { return position_; }
  Rgb DrawnColor() const { return drawn_color_; }
  int Progress() const { return progress_; }

  // The front end redraws on this.
  std::function<void()> on_changed;

 private:
  std::string text_;
  std::string position_;
  Rgb color_ = 0;
  Rgb drawn_color_ = 0;
  int progress_ = 0;
};

}  // namespace vix
