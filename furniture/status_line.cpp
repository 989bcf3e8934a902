/*
 * Stores what the status line shows and calls on_changed after each change. ShowText also consumes
 * the pending colour and clears the position and progress.
 */
#include "furniture/status_line.h"

namespace vix {

void StatusLine::ShowText(std::string_view text) {
  text_ = std::string(text);
  position_.clear();
  drawn_color_ = color_;
  color_ = 0;
  progress_ = 0;
  if (on_changed) on_changed();
}

void StatusLine::ShowPosition(std::string_view text) {
  position_ = std::string(text);
  if (on_changed) on_changed();
}

void StatusLine::ShowProgress(int percent) {
  progress_ = percent;
  if (on_changed) on_changed();
}

}  // namespace vix
