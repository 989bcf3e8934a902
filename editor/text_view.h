#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/app_settings.h"
#include "editor/document_observer.h"
#include "editor/line_painter.h"
#include "editor/line_wrap.h"
#include "editor/view_paint.h"

namespace vix {

class DocumentWindow;
class Platform;

// Scroll bar ranges and page sizes: columns horizontally, lines vertically.
struct ScrollRanges {
  int x_range = 200, y_range = 200;
  int x_page = 8, y_page = 1;
  bool operator==(const ScrollRanges&) const = default;
};

// What the front end has to bring up to date on screen since it last asked.
struct PendingRepaint {
  bool full = false;
  // Inclusive line range of a partial repaint; ignored when `full`.
  std::optional<std::pair<std::uint16_t, std::uint16_t>> lines;
  // Where the caret bar was drawn or erased: these areas show the text
  // with or without the bar now.
  std::vector<PixelRect> caret_bars;
  bool Any() const { return full || lines || !caret_bars.empty(); }
};

// The document view without a screen: the cell grid, scroll position,
// caret state and what every repaint draws. The front end tells it the
// size, focus and the clock ticks; it asks for the paint of the area the
// view marked dirty and draws the runs, bands and caret bar it gets.
class TextView : public DocumentObserver {
 public:
  TextView(DocumentWindow& doc, Platform& platform, const AppSettings& settings,
           const TagColors& colours);
  ~TextView() override;
  TextView(const TextView&) = delete;
  TextView& operator=(const TextView&) = delete;

  DocumentWindow& Document() const { return doc_; }

  // Size of the text area in pixels, without the scroll bars.
  void SetClientSize(int width, int height);
  // The outer size of the document window instead, scroll bars included:
  // visible lines and wrapping then follow the window's own arithmetic,
  // (height + 3) div 16 - 4 lines and width div 8 - 5 columns.
  void SetWindowSize(int width, int height);
  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  // Lines that scrolling keeps in view below the top line.
  int VisibleLines() const;
  // Columns a line may have before the view scrolls right or AutoWrap
  // breaks it: the window's width in cells less five.
  int WrapColumns() const;
  // How edits in this view wrap lines: by the options, at WrapColumns.
  LineWrap Wrap() const;

  // Scrolling, in columns and lines.
  int ScrollX() const { return scroll_x_; }
  int ScrollY() const { return scroll_y_; }
  ScrollRanges Ranges() const { return ranges_; }
  void ScrollTo(int column, int line);
  void ScrollCaretIntoView();
  // The first line shown, as the configuration remembers it: the vertical
  // scroll position as of the last repaint or scroll. SetTopLine presets it
  // (a load, the desktop restore) without moving the view.
  std::uint16_t TopLine() const { return top_line_; }
  void SetTopLine(std::uint16_t line) { top_line_ = line; }

  // Painting. Full: every visible line, and the scroll ranges are set
  // again. Lines: a partial repaint of lines [first, last].
  ViewPaint PaintFull();
  ViewPaint PaintLines(std::uint16_t first, std::uint16_t last);
  // The caret cell as it looks without the caret bar.
  std::optional<TextRun> PaintCaretCell() const;
  PendingRepaint TakePendingRepaint();
  // Everything in view is drawn again at the next repaint.
  void RepaintAll() { pending_.full = true; }

  // Caret.
  void SetFocus(bool focused);
  bool HasFocus() const { return focused_; }
  // The front end answers whether a key-down for this window is waiting;
  // the caret is not shown then, so key repeat does not draw it.
  void SetKeyPendingQuery(std::function<bool()> query) { key_pending_ = std::move(query); }
  void ShowCaret(bool on);
  void CaretBlinkTick();
  bool CaretOn() const { return caret_on_; }
  bool CaretDrawn() const { return caret_drawn_; }
  // An edit made by a command: HideCaret before it, RestoreCaret after it.
  // Pairs nest; the outermost RestoreCaret shows the caret again (and so
  // scrolls it into view) when it was on at the outermost HideCaret. A
  // RestoreCaret without a HideCaret shows it when the view has the focus.
  // A hide never restored ends at the next repaint.
  void HideCaret();
  void RestoreCaret();
  // The caret bar where it stands now.
  PixelRect CaretBar() const;

  // Selection by dragging: ScrollCaretIntoView only scrolls then.
  void SetMouseCaptured(bool captured) { mouse_captured_ = captured; }
  bool MouseCaptured() const { return mouse_captured_; }

  // DocumentObserver: a change within one line repaints that line; one
  // that moves lines, the whole view. A selection repaints the lines it
  // covered and covers, and the caret follows it into view (unless a
  // command hid the caret).
  void TextReplaced(const TextChange& change) override;
  void SelectionChanged(std::uint16_t old_start, std::uint16_t old_end) override;
  void NameChanged() override {
    if (caption_listener_) caption_listener_();
  }
  // The view holds the document's one observer place; whoever shows the
  // caption hears of its changes here.
  void SetCaptionListener(std::function<void()> listener) {
    caption_listener_ = std::move(listener);
  }

 private:
  PaintContext Context() const;
  void Paint(std::uint16_t scan_from, std::uint16_t draw_first, std::uint16_t draw_last,
             ViewPaint& out);
  void SetCaretDrawn(bool drawn);
  void FinishPaint(ViewPaint& out);
  void MarkLines(std::uint16_t first_line, std::uint16_t last_line);

  DocumentWindow& doc_;
  Platform& platform_;
  const AppSettings& settings_;
  const TagColors& colours_;
  int client_width_ = 640, client_height_ = 480;
  // Set by SetWindowSize: the window's outer size.
  std::optional<std::pair<int, int>> window_size_;
  int scroll_x_ = 0, scroll_y_ = 0;
  std::uint16_t top_line_ = 0;
  ScrollRanges ranges_;
  bool focused_ = false;
  bool caret_on_ = false;
  bool caret_drawn_ = false;
  PixelRect drawn_bar_;  // where the bar was last drawn
  bool mouse_captured_ = false;
  // Nesting of HideCaret/RestoreCaret, and whether the caret was on when
  // the outermost hide came.
  int hide_depth_ = 0;
  bool show_after_hide_ = false;
  std::function<bool()> key_pending_;
  std::function<void()> caption_listener_;
  PendingRepaint pending_;
};

}  // namespace vix
