#pragma once
#include <QAbstractScrollArea>
#include <QImage>

#include "editor/view_paint.h"

class QPainter;

namespace vix {

class MainWindow;
class TextView;

// What a document view needs from the frame around it.
class DocumentViewHost {
 public:
  virtual ~DocumentViewHost() = default;
  // Keyboard and mouse input goes to the main window, which hands it to the
  // document with the focus.
  virtual MainWindow& Main() = 0;
  virtual void ViewFocused(int slot) = 0;
  // Something in a document may have changed: bring every window up to date.
  virtual void ViewEdited() = 0;
};

// Draws one repaint of the core into `painter`: white bands, runs glyph by
// glyph in 8 x 16 cells, then the caret bar.
void DrawViewPaint(QPainter& painter, const ViewPaint& paint);

// One MDI child: shows the runs its TextView computes and turns Qt's key,
// mouse, focus and size events into the main window's. It draws into a
// backing image as the core asks (full, lines, caret bars) and copies it on
// paint events.
class DocumentView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  DocumentView(int slot, TextView& view, DocumentViewHost& host, QWidget* parent = nullptr);

  int slot() const { return slot_; }
  // The TextView is going away; the widget follows later.
  void Detach();
  // Brings the backing image and the scroll bars up to date.
  void Sync();
  const QImage& Backing() const { return backing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool ResizeBacking();
  void Draw(const ViewPaint& paint);
  void RedrawCaretBar(const PixelRect& bar);
  QRect LinesRect(int first, int last) const;
  void ApplyRanges();
  void TypeText(const QString& text, bool keypad);

  int slot_;
  TextView* view_;
  DocumentViewHost& host_;
  QImage backing_;
  bool applying_ranges_ = false;
  bool key_repeating_ = false;
};

}  // namespace vix
