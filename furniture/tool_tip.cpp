/*
 * Runs the hover countdown that decides when a toolbar button's hint appears, and fits the tooltip
 * window on the screen.
 */
#include "furniture/tool_tip.h"

#include "resources/string_table.h"
#include "resources/toolbar_data.h"

namespace vix {

void HoverHints::Move(const HoverMove& move) {
  if (!move.button_command || !move.main_active) {
    if (shown_ && shown_->owner == move.toolbar) Close();
    return;
  }
  // With Shift held, the hint is the shifted command's, which is what the button would post on
  // release.
  const CommandId e = move.shift ? ShiftCommandMap(*move.button_command) : *move.button_command;
  if (shown_) {
    if (shown_->command == e) return;
    // The next button gets its hint at the next tick.
    Close();
    pending_ = e;
    countdown_ = 1;
  }
  // A new button restarts the wait at five ticks. Only tick moves count down, so mouse moves over
  // one button never bring the hint sooner. After a shown tip, the countdown of 1 lets the next
  // tick show the new one.
  if (e != pending_) {
    pending_ = e;
    countdown_ = kToolTipTicks;
    return;
  }
  if (move.tick_move) --countdown_;
  if (countdown_ > 0) return;
  shown_ = ToolTip{e,
                   move.toolbar,
                   std::string(StringText(e)),
                   {move.button_rect.left, move.button_rect.bottom + 7}};
}

void HoverHints::Close() {
  shown_.reset();
  pending_ = -1;
  countdown_ = 0;
}

Rect ToolTipRect(Point anchor, int text_width, int text_height, int screen_width) {
  Rect rect{anchor.x, anchor.y, anchor.x + text_width + 6, anchor.y + text_height + 3};
  if (rect.right > screen_width - 1) {
    const int shift = rect.right - screen_width;
    rect.left -= shift;
    rect.right -= shift;
  }
  return rect;
}

}  // namespace vix
