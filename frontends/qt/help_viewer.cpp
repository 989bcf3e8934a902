/*
 * Shows the help file's topics in a split window and searches them. Load parses the file into
 * topics_ and refills the title list with its signals blocked; choosing a row, by the user or by
 * code, renders that topic through ShowRow. Find first continues in the shown topic from the text
 * cursor, then walks the other rows in a circle, switching only to rows whose title or text holds
 * the wanted string. PlaceOnScreen sets the window's place over the main window, but only when the
 * window is not yet visible.
 */
#include "frontends/qt/help_viewer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vix {
namespace {

constexpr int kTitleWidth = 220;
// A window not shown yet has no frame to measure: room for a title bar and
// borders as window managers draw them.
constexpr QMargins kFrameGuess(4, 30, 4, 4);

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Moves `r` by the least that puts it inside `area` (its top left when it
// is larger).
QRect MovedInto(QRect r, const QRect& area) {
  // Right and bottom are pulled in first, so for a rectangle larger than the area the later left
  // and top moves win: a 150-wide r at x 10 in an area spanning 0 to 99 first goes to left -50,
  // then to left 0.
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

}  // namespace

QRect PlaceOnScreen(QSize preferred, const QRect& anchor, const QRect& available,
                    const QMargins& frame) {
  // The client part is cut to the area less the frame, so frame and content fit together: an
  // 880x440 window on an 800x400 area with frame (4,30,4,4) becomes 792x366. It is centred on the
  // anchor, then moved into the area with the frame added, and the frame is taken off again.
  QRect inner(QPoint(), preferred.boundedTo(available.size().shrunkBy(frame)));
  inner.moveCenter(anchor.center());
  return MovedInto(inner.marginsAdded(frame), available).marginsRemoved(frame);
}

HelpViewer::HelpViewer()
    : titles_(new QListWidget),
      text_(new QTextBrowser),
      find_(new QLineEdit),
      not_found_(new QLabel(Utf8("Nenalezeno"))) {
  setWindowTitle(Utf8("Vix - Nápověda"));
  // Left open, the help window must not keep the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* splitter = new QSplitter;
  splitter->addWidget(titles_);
  splitter->addWidget(text_);
  splitter->setStretchFactor(1, 1);
  titles_->setMinimumWidth(kTitleWidth / 2);

  auto* find_label = new QLabel(Utf8("&Hledat:"));
  find_label->setBuddy(find_);
  auto* next = new QPushButton(Utf8("&Další"));
  auto* previous = new QPushButton(Utf8("&Předchozí"));
  for (QPushButton* b : {next, previous}) b->setAutoDefault(false);
  not_found_->setStyleSheet("QLabel { color: #a00000; }");
  not_found_->hide();
  auto* find_bar = new QHBoxLayout;
  find_bar->setContentsMargins(4, 2, 4, 4);
  find_bar->addWidget(find_label);
  find_bar->addWidget(find_, 1);
  find_bar->addWidget(next);
  find_bar->addWidget(previous);
  find_bar->addWidget(not_found_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(splitter, 1);
  layout->addLayout(find_bar);
  // Both sizes follow from kTitleWidth: a window of 880 by 440, with the list 220 and the text 660
  // wide.
  resize(4 * kTitleWidth, 2 * kTitleWidth);
  splitter->setSizes({kTitleWidth, 3 * kTitleWidth});

  // Load blocks this signal while it rebuilds the list, so only a real choice of row renders a
  // topic.
  connect(titles_, &QListWidget::currentRowChanged, this, [this](int row) { ShowRow(row); });
  connect(next, &QPushButton::clicked, this, &HelpViewer::FindNext);
  connect(previous, &QPushButton::clicked, this, &HelpViewer::FindPrevious);
  // Enter finds the next match, Shift+Enter the one before.
  connect(find_, &QLineEdit::returnPressed, this, [this] {
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
      FindPrevious();
    else
      FindNext();
  });
  // Editing the search text clears the last not-found notice.
  connect(find_, &QLineEdit::textChanged, not_found_, &QWidget::hide);
  const auto on_key = [this](const QKeySequence& keys, auto action) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
  };
  on_key(QKeySequence(Qt::Key_Escape), [this] { close(); });
  on_key(QKeySequence::Find, [this] {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
  });
  on_key(QKeySequence(Qt::Key_F3), [this] { FindNext(); });
  on_key(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindPrevious(); });
}

bool HelpViewer::Load(const QString& path) {
  QFile file(path);
  // When the file cannot be opened or parses to no topics, the earlier topics and list stay as
  // they were.
  if (!file.open(QIODevice::ReadOnly)) return false;
  std::vector<HelpTopic> topics = ParseHelpFile(file.readAll().toStdString());
  if (topics.empty()) return false;
  topics_ = std::move(topics);
  // Without the blocker, clearing and adding rows would emit currentRowChanged and call ShowRow
  // while the list is half built.
  QSignalBlocker block(titles_);
  titles_->clear();
  for (const HelpTopic& t : topics_) titles_->addItem(QString::fromStdString(t.title));
  return true;
}

void HelpViewer::ShowTopic(int context, const QWidget* anchor) {
  // Row 0 is the fallback when no topic has the context; when several do, the last one wins,
  // because the loop never stops early.
  int row = 0;
  for (std::size_t i = 0; i < topics_.size(); ++i)
    if (topics_[i].context == context) row = int(i);
  // The list emits no signal when the row is already current, so ShowRow is called directly to
  // render the topic anyway.
  titles_->setCurrentRow(row);
  ShowRow(row);
  // Where the user moved an open help window, it stays.
  if (!isVisible()) Place(anchor);
  show();
  raise();
  activateWindow();
}

void HelpViewer::Place(const QWidget* anchor) {
  // With no anchor window, the primary screen and its whole available area are used; with no
  // screen at all, the geometry is left untouched.
  const QWidget* window = anchor ? anchor->window() : nullptr;
  const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QRect around = window ? window->frameGeometry() : available;
  const QRect frame = frameGeometry(), inner = geometry();
  const QMargins measured(inner.left() - frame.left(), inner.top() - frame.top(),
                          frame.right() - inner.right(), frame.bottom() - inner.bottom());
  // Before the window exists natively, the measured margins are zero or meaningless, so
  // kFrameGuess stands in for them.
  const bool framed = !measured.isNull() && testAttribute(Qt::WA_WState_Created);
  setGeometry(PlaceOnScreen(size(), around, available, framed ? measured : kFrameGuess));
}

void HelpViewer::ShowRow(int row) {
  // Rows out of range, such as -1 for no current row, are ignored.
  if (row < 0 || row >= int(topics_.size())) return;
  const HelpTopic& t = topics_[row];
  // The file's lines are laid out by its author: kept, never rewrapped.
  text_->setHtml(QString("<h3>%1</h3><p style=\"white-space:pre\">%2</p>")
                     .arg(QString::fromStdString(t.title).toHtmlEscaped(),
                          QString::fromStdString(t.text).toHtmlEscaped()));
}

bool HelpViewer::FindNext() { return Find(Direction::kForward); }
bool HelpViewer::FindPrevious() { return Find(Direction::kBackward); }

// The shown topic from the current match on, then the other topics in
// turn, and at last the shown topic again from its other end.
bool HelpViewer::Find(Direction direction) {
  const QString wanted = find_->text();
  const int count = int(topics_.size());
  const int current = titles_->currentRow();
  bool found = !wanted.isEmpty() && FindInShownTopic(direction, false);
  for (int step = 1; !found && !wanted.isEmpty() && step <= count; ++step) {
    // The double modulo keeps backward steps in range: with 5 topics, current 0 and step 1
    // backward gives ((-1 % 5) + 5) % 5 = 4. The last step comes back to the current row, which is
    // then searched from its far edge. With no topics the loop does not run, so count is never a
    // divisor.
    const int row =
        ((current + (direction == Direction::kForward ? step : -step)) % count + count) % count;
    if (!TopicHolds(row, wanted)) continue;
    titles_->setCurrentRow(row);
    found = FindInShownTopic(direction, true);
  }
  not_found_->setVisible(!found && !wanted.isEmpty());
  return found;
}

bool HelpViewer::FindInShownTopic(Direction direction, bool from_edge) {
  QTextDocument* document = text_->document();
  QTextCursor from = text_->textCursor();
  if (from_edge) {
    // The search starts at the start of the document, or at its end when searching backward, so
    // the newly shown topic is searched whole.
    from = QTextCursor(document);
    if (direction == Direction::kBackward) from.movePosition(QTextCursor::End);
  }
  const QTextCursor hit = document->find(
      find_->text(), from,
      direction == Direction::kBackward ? QTextDocument::FindBackward : QTextDocument::FindFlags());
  // A miss leaves the cursor and its selection unchanged.
  if (hit.isNull()) return false;
  text_->setTextCursor(hit);
  text_->ensureCursorVisible();
  return true;
}

bool HelpViewer::TopicHolds(int row, const QString& text) const {
  const HelpTopic& t = topics_[row];
  return QString::fromStdString(t.title).contains(text, Qt::CaseInsensitive) ||
         QString::fromStdString(t.text).contains(text, Qt::CaseInsensitive);
}

}  // namespace vix
