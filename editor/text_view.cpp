/*
 * Keeps the screenless state of one document view: cell geometry, scroll position and ranges,
 * caret blink and hide state, and the dirty area. The observer callbacks only mark lines, or the
 * whole view, in pending_. The front end takes that with TakePendingRepaint and then calls
 * PaintFull or PaintLines. Both paints scan from a few lines above the drawn ones, so earlier
 * markup still colours them.
 */
#include "editor/text_view.h"

#include <algorithm>

#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {
namespace {

// The scroll bars take this much of the window; window-width arithmetic
// (WrapColumns) counts them in.
constexpr int kScrollBarSize = 17;
// PaintFull sets the horizontal range to at least this many columns, or further when the view is
// already scrolled beyond it.
constexpr int kMinHorizontalRange = 200;
// Lines above the first drawn line whose markup still colours it.
constexpr int kScanAboveTop = 5;
// PaintLines starts its scan at the latest of top minus kScanAboveTop and first minus this value.
constexpr int kScanAboveSelection = 3;

// The caret bar within its line, below the line's top.
constexpr int kCaretTop = 5, kCaretBottom = 15, kCaretWidth = 2;

// Blink phases: the caret is hidden during these hundredths of a second.
bool CaretHiddenAt(int hundredths) {
  // Within each second the caret is hidden from 31 to 49 and from 81 to 99 hundredths, so it
  // blinks twice a second.
  return (hundredths > 30 && hundredths < 50) || (hundredths > 80 && hundredths < 100);
}

}  // namespace

TextView::TextView(DocumentWindow& doc, Platform& platform, const AppSettings& settings,
                   const TagColors& colours)
    : doc_(doc), platform_(platform), settings_(settings), colours_(colours) {
  // The destructor clears this observer place again, so the document is not left pointing at a
  // destroyed view.
  doc_.SetObserver(this);
}

TextView::~TextView() { doc_.SetObserver(nullptr); }

void TextView::SetWindowSize(int width, int height) {
  // SetClientSize clears window_size_, so the window size must be stored after the call, not
  // before.
  SetClientSize(width - kScrollBarSize, height - kScrollBarSize);
  window_size_ = {width, height};
}

void TextView::SetClientSize(int width, int height) {
  window_size_.reset();
  client_width_ = std::max(0, width);
  client_height_ = std::max(0, height);
  pending_.full = true;
}

int TextView::VisibleLines() const {
  // The line at TopLine + VisibleLines is the last one wholly in view.
  if (window_size_) return std::max(1, (window_size_->second + 3) / kCellHeight - 4);
  return std::max(1, (client_height_ - kViewMargin) / kCellHeight - 1);
}

int TextView::WrapColumns() const {
  if (window_size_) return std::max(1, window_size_->first / kCellWidth - 5);
  return std::max(1, (client_width_ + kScrollBarSize) / kCellWidth - 5);
}

LineWrap TextView::Wrap() const {
  return {settings_.wrap_text, static_cast<std::uint16_t>(WrapColumns())};
}

void TextView::ScrollTo(int column, int line) {
  // Positions are clamped to the ranges set by the last PaintFull. An unchanged position marks
  // nothing.
  column = std::clamp(column, 0, ranges_.x_range);
  line = std::clamp(line, 0, ranges_.y_range);
  if (column == scroll_x_ && line == scroll_y_) return;
  scroll_x_ = column;
  scroll_y_ = line;
  top_line_ = static_cast<std::uint16_t>(scroll_y_);
  pending_.full = true;
}

void TextView::ScrollCaretIntoView() {
  const std::uint16_t caret = doc_.CaretPos();
  const int line = doc_.GetLineFromPos(caret);
  const int column = caret - doc_.GetLineStart(static_cast<std::uint16_t>(line));
  int y = scroll_y_, x = scroll_x_;
  // When the caret line is above the view it becomes the top. When it is below, the view moves
  // just far enough that it is the line at top plus VisibleLines.
  if (line < y)
    y = line;
  else if (line >= y + VisibleLines())
    y = line - VisibleLines();
  // Scrolling left snaps to a multiple of three columns. Scrolling right centres the caret, moving
  // at least one column. For example, caret column 100 with 75 wrap columns at x 0 scrolls to 100
  // - 37 = 63.
  if (column < x)
    x = column - column % 3;
  else if (column > x + WrapColumns())
    x = std::clamp(column - WrapColumns() / 2, x + 1, column);  // the caret to mid-view
  if (x == scroll_x_ && y == scroll_y_) return;
  scroll_x_ = x;
  scroll_y_ = y;
  // The range grows so that a later ScrollTo does not clamp this position back.
  ranges_.x_range = std::max(ranges_.x_range, x);
  top_line_ = static_cast<std::uint16_t>(scroll_y_);
  // While dragging, the mouse handler repaints after every move anyway.
  if (!mouse_captured_) pending_.full = true;
}

PaintContext TextView::Context() const {
  PaintContext c;
  c.sel_start = doc_.SelStart();
  c.sel_end = doc_.SelEnd();
  c.colour_tags = settings_.colour_tags;
  c.colours = &colours_;
  c.top_line = static_cast<std::uint16_t>(scroll_y_);
  c.first_column = static_cast<std::uint16_t>(scroll_x_);
  // Columns round up, so a partly visible last cell is still drawn. end_column saturates at
  // 0xFFFF.
  const int columns = (client_width_ - kViewMargin + kCellWidth - 1) / kCellWidth;
  c.end_column = static_cast<std::uint16_t>(std::min(0xFFFF, scroll_x_ + std::max(0, columns)));
  return c;
}

void TextView::Paint(std::uint16_t scan_from, std::uint16_t draw_first, std::uint16_t draw_last,
                     ViewPaint& out) {
  top_line_ = static_cast<std::uint16_t>(scroll_y_);
  out.clip = {kViewMargin, kViewMargin, client_width_, client_height_};
  const std::uint16_t start = doc_.GetLineStart(scan_from);
  // A scan line past the last line has no start, so the scan begins just past the text.
  const std::size_t scan_from_pos = start == kNoLine ? doc_.GetTextLength() + 1 : start;
  vix::PaintLines(doc_.Characters(), Context(), scan_from, scan_from_pos, draw_first, draw_last,
                  out);
  FinishPaint(out);
}

void TextView::FinishPaint(ViewPaint& out) {
  // No operation runs while the view paints, so a hide a command never
  // followed with a restore ends here, and the caret comes back.
  hide_depth_ = 0;
  // A waiting key-down keeps the caret off, and the bar is drawn only for an empty selection.
  if (focused_ && !caret_on_ && !(key_pending_ && key_pending_())) {
    caret_on_ = true;
    caret_drawn_ = doc_.SelStart() == doc_.SelEnd();
  }
  if (caret_drawn_) out.caret = drawn_bar_ = CaretBar();
}

ViewPaint TextView::PaintFull() {
  const int visible = VisibleLines();
  ranges_.x_range = std::max(kMinHorizontalRange, scroll_x_);
  ranges_.y_range = doc_.GetLineCount();
  ranges_.x_page = 8;
  // A page is one line less than the visible count, so one line stays in view when paging. With
  // two or fewer visible lines, a page is one line.
  ranges_.y_page = visible <= 2 ? 1 : visible - 1;
  const int top = scroll_y_;
  ViewPaint out;
  Paint(static_cast<std::uint16_t>(std::max(0, top - kScanAboveTop)),
        static_cast<std::uint16_t>(top), static_cast<std::uint16_t>(top + visible), out);
  return out;
}

ViewPaint TextView::PaintLines(std::uint16_t first, std::uint16_t last) {
  const int top = scroll_y_;
  // With top 10 and first 20, the scan starts at 17 and drawing at 20. Lines above the top are
  // never drawn.
  const int scan_from = std::max({0, top - kScanAboveTop, first - kScanAboveSelection});
  const int draw_first = std::max<int>(top, first);
  const int draw_last = std::min<int>(last, top + VisibleLines());
  ViewPaint out;
  // Lines wholly out of view draw nothing, but the caret state is still finished.
  if (draw_first > draw_last) {
    out.clip = {kViewMargin, kViewMargin, client_width_, client_height_};
    FinishPaint(out);
    return out;
  }
  Paint(static_cast<std::uint16_t>(scan_from), static_cast<std::uint16_t>(draw_first),
        static_cast<std::uint16_t>(draw_last), out);
  return out;
}

std::optional<TextRun> TextView::PaintCaretCell() const {
  return vix::PaintCaretCell(doc_.Characters(), Context(), doc_.CaretPos(),
                             doc_.GetLineFromPos(doc_.CaretPos()));
}

PendingRepaint TextView::TakePendingRepaint() {
  PendingRepaint p = pending_;
  pending_ = {};
  return p;
}

void TextView::SetFocus(bool focused) {
  focused_ = focused;
  if (focused) ShowCaret(true);
}

void TextView::SetCaretDrawn(bool drawn) {
  // Each change pushes the bar's rectangle, drawn at the new place or erased at the old one, for
  // the front end to repaint.
  if (drawn == caret_drawn_) return;
  caret_drawn_ = drawn;
  if (drawn) drawn_bar_ = CaretBar();
  pending_.caret_bars.push_back(drawn_bar_);
}

void TextView::ShowCaret(bool on) {
  if (!on) {
    if (caret_on_) SetCaretDrawn(false);
    caret_on_ = false;
    return;
  }
  if (key_pending_ && key_pending_()) return;
  ScrollCaretIntoView();
  caret_on_ = true;
  SetCaretDrawn(doc_.SelStart() == doc_.SelEnd());
}

void TextView::CaretBlinkTick() {
  if (!caret_on_) return;
  if (!focused_) {
    SetCaretDrawn(false);
    caret_on_ = false;
    return;
  }
  // The phase comes from the clock's hundredths, so ticks at any rate agree. A selection leaves
  // the bar hidden.
  if (CaretHiddenAt(platform_.Now().hundredths))
    SetCaretDrawn(false);
  else if (doc_.SelStart() == doc_.SelEnd())
    SetCaretDrawn(true);
}

PixelRect TextView::CaretBar() const {
  const std::uint16_t caret = doc_.CaretPos();
  const std::uint16_t line = doc_.GetLineFromPos(caret);
  const int column = caret - doc_.GetLineStart(line);
  const int x = kViewMargin + 1 + kCellWidth * (column - scroll_x_);
  const int y = kCellHeight * (line - scroll_y_);
  return {x, y + kCaretTop, x + kCaretWidth, y + kCaretBottom};
}

void TextView::TextReplaced(const TextChange& change) {
  // A change that moves lines shifts everything below it, so only a full repaint covers it.
  if (change.lines_moved) {
    pending_.full = true;
    return;
  }
  MarkLines(doc_.GetLineFromPos(change.pos),
            doc_.GetLineFromPos(static_cast<std::uint16_t>(change.pos + change.inserted)));
}

void TextView::SelectionChanged(std::uint16_t old_start, std::uint16_t old_end) {
  HideCaret();
  // Lines are marked only when the old or the new selection is non-empty. The span from the lower
  // start to the higher end covers both selections.
  if (old_start != old_end || doc_.SelStart() != doc_.SelEnd())
    MarkLines(doc_.GetLineFromPos(std::min(old_start, doc_.SelStart())),
              doc_.GetLineFromPos(std::max(old_end, doc_.SelEnd())));
  RestoreCaret();
}

void TextView::MarkLines(std::uint16_t first_line, std::uint16_t last_line) {
  if (first_line > last_line) std::swap(first_line, last_line);
  if (pending_.lines)
    pending_.lines = {std::min(pending_.lines->first, first_line),
                      std::max(pending_.lines->second, last_line)};
  else
    pending_.lines = {{first_line, last_line}};
}

void TextView::HideCaret() {
  // Only the outermost hide records the caret state and turns the caret off; inner hides just
  // count.
  if (hide_depth_++ == 0) {
    show_after_hide_ = caret_on_;
    ShowCaret(false);
  }
}

void TextView::RestoreCaret() {
  if (hide_depth_ == 0) {
    if (focused_) ShowCaret(true);
    return;
  }
  if (--hide_depth_ == 0 && show_after_hide_) ShowCaret(true);
}

}  // namespace vix
