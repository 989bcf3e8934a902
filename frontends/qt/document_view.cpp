#include "frontends/qt/document_view.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

#include "app/main_window.h"
#include "editor/codepage.h"
#include "editor/czech_keyboard.h"
#include "editor/editor_state.h"
#include "editor/text_view.h"
#include "frontends/qt/cell_glyphs.h"

namespace vix {
namespace {

// The document font: DejaVu Sans Mono at 14 pixels has an 8-pixel advance
// and a 16-pixel line, the cell of the view arithmetic.
const QFont& CellFont() {
  static const QFont font = [] {
    QFont f("DejaVu Sans Mono");
    f.setPixelSize(14);
    f.setStyleHint(QFont::TypeWriter);
    f.setKerning(false);
    return f;
  }();
  return font;
}

// Qt keys the editor handles itself.
const std::unordered_map<int, EditKey>& EditKeys() {
  static const std::unordered_map<int, EditKey> keys = {
      {Qt::Key_Left, EditKey::Left},     {Qt::Key_Right, EditKey::Right},
      {Qt::Key_Up, EditKey::Up},         {Qt::Key_Down, EditKey::Down},
      {Qt::Key_Home, EditKey::Home},     {Qt::Key_End, EditKey::End},
      {Qt::Key_PageUp, EditKey::PageUp}, {Qt::Key_PageDown, EditKey::PageDown},
      {Qt::Key_Insert, EditKey::Insert}, {Qt::Key_Delete, EditKey::Delete},
      {Qt::Key_Shift, EditKey::Shift},   {Qt::Key_Control, EditKey::Control},
  };
  return keys;
}

EditKey ToEditKey(int qt_key) {
  auto it = EditKeys().find(qt_key);
  return it == EditKeys().end() ? EditKey::Other : it->second;
}

// Keys that type a control character rather than text.
const std::unordered_map<int, char>& ControlChars() {
  static const std::unordered_map<int, char> chars = {
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}};
  return chars;
}

QRect ToQRect(const PixelRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

CellGlyphs& DocumentGlyphs() {
  static CellGlyphs glyphs(CellFont());
  return glyphs;
}

}  // namespace

void DrawViewPaint(QPainter& painter, const ViewPaint& paint) {
  painter.save();
  painter.setClipRect(ToQRect(paint.clip));
  painter.setFont(CellFont());
  for (const WhiteBand& band : paint.bands)
    painter.fillRect(band.x_from, band.y, std::max(0, band.x_to - band.x_from), kCellHeight,
                     Qt::white);
  // Only the cells in the clip are drawn, not the whole lines.
  for (const TextRun& run : paint.runs)
    DocumentGlyphs().DrawRun(painter, run, paint.clip.left, paint.clip.right);
  if (paint.caret) painter.fillRect(ToQRect(*paint.caret), Qt::black);
  painter.restore();
}

DocumentView::DocumentView(int slot, TextView& view, DocumentViewHost& host, QWidget* parent)
    : QAbstractScrollArea(parent), slot_(slot), view_(&view), host_(host) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->setCursor(Qt::IBeamCursor);
  // The backing image covers every pixel: nothing behind the viewport (the
  // frame, the window's title bar) need be painted first.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // While a key repeats, its next key-down is on the way.
  view.SetKeyPendingQuery([this] { return key_repeating_; });
}

void DocumentView::Detach() {
  view_->SetKeyPendingQuery(nullptr);
  view_ = nullptr;
}

bool DocumentView::ResizeBacking() {
  const qreal ratio = devicePixelRatioF();
  const QSize size = viewport()->size();
  if (backing_.size() == size * ratio && backing_.devicePixelRatio() == ratio) return false;
  backing_ = QImage(size * ratio, QImage::Format_RGB32);
  backing_.setDevicePixelRatio(ratio);
  backing_.fill(Qt::white);
  return true;
}

void DocumentView::Draw(const ViewPaint& paint) {
  QPainter painter(&backing_);
  DrawViewPaint(painter, paint);
}

// Where a caret bar was drawn or erased, the lines under it are drawn again
// within its rectangle; the repaint brings the bar when it is drawn now.
void DocumentView::RedrawCaretBar(const PixelRect& bar) {
  const auto line_at = [this](int y) {
    return std::max(0, view_->ScrollY() + (y - kViewMargin) / kCellHeight);
  };
  ViewPaint paint = view_->PaintLines(static_cast<std::uint16_t>(line_at(bar.top)),
                                      static_cast<std::uint16_t>(line_at(bar.bottom - 1)));
  paint.clip = {std::max(paint.clip.left, bar.left), std::max(paint.clip.top, bar.top),
                std::min(paint.clip.right, bar.right), std::min(paint.clip.bottom, bar.bottom)};
  QPainter painter(&backing_);
  painter.fillRect(ToQRect(paint.clip), Qt::white);
  DrawViewPaint(painter, paint);
}

void DocumentView::Sync() {
  if (!view_) return;
  // A new backing image (size or pixel ratio changed) starts blank.
  if (ResizeBacking()) view_->RepaintAll();
  const PendingRepaint pending = view_->TakePendingRepaint();
  if (!pending.Any()) return;
  if (pending.full) {
    backing_.fill(Qt::white);
    Draw(view_->PaintFull());
    ApplyRanges();
    viewport()->update();
    return;
  }
  // Only what was drawn again goes to the screen.
  QRect dirty;
  if (pending.lines) {
    const ViewPaint paint = view_->PaintLines(pending.lines->first, pending.lines->second);
    Draw(paint);
    dirty = LinesRect(pending.lines->first, pending.lines->second);
    if (paint.caret) dirty |= ToQRect(*paint.caret);
  }
  for (const PixelRect& bar : pending.caret_bars) {
    RedrawCaretBar(bar);
    dirty |= ToQRect(bar);
  }
  viewport()->update(dirty);
}

// Lines [first, last] on the viewport, with a line to spare above and below
// for glyphs whose ink reaches out of their cells.
QRect DocumentView::LinesRect(int first, int last) const {
  const int top = kViewMargin + kCellHeight * (first - view_->ScrollY() - 1);
  const int bottom = kViewMargin + kCellHeight * (last - view_->ScrollY() + 2);
  return QRect(0, top, viewport()->width(), bottom - top) & viewport()->rect();
}

void DocumentView::ApplyRanges() {
  const ScrollRanges r = view_->Ranges();
  applying_ranges_ = true;
  horizontalScrollBar()->setRange(0, r.x_range);
  horizontalScrollBar()->setPageStep(r.x_page);
  horizontalScrollBar()->setValue(view_->ScrollX());
  verticalScrollBar()->setRange(0, r.y_range);
  verticalScrollBar()->setPageStep(r.y_page);
  verticalScrollBar()->setValue(view_->ScrollY());
  applying_ranges_ = false;
}

void DocumentView::scrollContentsBy(int, int) {
  if (!view_ || applying_ranges_) return;
  view_->ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
  Sync();
}

void DocumentView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect area = event->rect();
  const qreal ratio = backing_.devicePixelRatio();
  painter.drawImage(area, backing_,
                    QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void DocumentView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (!view_) return;
  view_->SetClientSize(viewport()->width(), viewport()->height());
  Sync();
}

void DocumentView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (view_) host_.ViewFocused(slot_);
}

void DocumentView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  // The slot keeps the focus for the main window; only Shift and Ctrl go,
  // since their key-ups land elsewhere.
  if (view_) RefreshModifiers(host_.Main().editor_state(), false, false);
}

bool DocumentView::focusNextPrevChild(bool) { return false; }

void DocumentView::keyPressEvent(QKeyEvent* event) {
  if (!view_) return;
  key_repeating_ = event->isAutoRepeat();
  MainWindow& main = host_.Main();
  const EditKey key = ToEditKey(event->key());
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (key != EditKey::Other) {
    // Qt tells the modifiers with every key, which keeps Shift and Ctrl
    // right even when their own key events went to another window.
    RefreshModifiers(main.editor_state(), mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
    main.KeyDown(key);
  } else if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    if (auto it = ControlChars().find(event->key()); it != ControlChars().end())
      main.TypeCharacter(it->second, kNoScanCode);
    else
      TypeText(event->text(), mods & Qt::KeypadModifier);
  }
  host_.ViewEdited();
}

void DocumentView::keyReleaseEvent(QKeyEvent* event) {
  if (!view_) return;
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  host_.Main().KeyUp(ToEditKey(event->key()), mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
  if (event->isAutoRepeat() || !key_repeating_) return;
  // The repeat is over: its last key-down had no other one behind it, so
  // the caret it kept off comes back now.
  key_repeating_ = false;
  view_->ShowCaret(true);
  host_.ViewEdited();
}

// Text typed on the keyboard, as characters; the document decides what
// its encoding cannot hold becomes.
void DocumentView::TypeText(const QString& text, bool keypad) {
  MainWindow& main = host_.Main();
  for (char32_t code : text.toUcs4()) {
    if (code < 32 || code == 127) continue;
    const bool ascii = code < 128;
    main.TypeCharacter(code,
                       keypad || !ascii ? kNoScanCode : MainRowScanCode(static_cast<char>(code)));
  }
}

void DocumentView::mousePressEvent(QMouseEvent* event) {
  if (!view_) return;
  setFocus(Qt::MouseFocusReason);
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton)
    host_.Main().MouseDown(p.x(), p.y());
  else if (event->button() == Qt::MiddleButton)
    host_.Main().MiddleClick(p.x(), p.y());
  else if (event->button() == Qt::RightButton)
    host_.Main().RightClick(event->modifiers() & Qt::ShiftModifier);
  host_.ViewEdited();
}

void DocumentView::mouseMoveEvent(QMouseEvent* event) {
  if (!view_) return;
  const QPoint p = event->position().toPoint();
  host_.Main().MouseMove(p.x(), p.y(), event->buttons() & Qt::LeftButton);
  host_.ViewEdited();
}

void DocumentView::mouseReleaseEvent(QMouseEvent* event) {
  if (!view_ || event->button() != Qt::LeftButton) return;
  host_.Main().MouseUp();
  host_.ViewEdited();
}

// The second press of a double click; other buttons press as before.
void DocumentView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!view_ || event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  host_.Main().MouseDoubleClick(p.x(), p.y());
  host_.ViewEdited();
}

}  // namespace vix
