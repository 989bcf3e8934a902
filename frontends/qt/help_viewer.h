#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "resources/help_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace vix {

// Where a window of `preferred` size goes beside `anchor` (the main
// window's frame): centred on it, cut to the screen's `available` area
// and moved wholly into it, `frame` (title bar and borders) included.
QRect PlaceOnScreen(QSize preferred, const QRect& anchor, const QRect& available,
                    const QMargins& frame);

// The help window: the topics' titles on the left, the chosen topic's text
// on the right, and a find field below that searches the topics in turn.
// Esc closes it.
class HelpViewer : public QWidget {
 public:
  HelpViewer();

  // Loads the help file; false when it cannot be read or holds no topic.
  bool Load(const QString& path);
  // Shows the topic of `context`, or the first topic when there is none,
  // wholly on the screen of `anchor` (the main window; nullptr: the
  // primary screen).
  void ShowTopic(int context, const QWidget* anchor = nullptr);
  // Finds the find field's text after (or before) the current match, in
  // the shown topic and then in the next (or previous) ones; false when no
  // topic holds it.
  bool FindNext();
  bool FindPrevious();

 private:
  enum class Direction { kForward, kBackward };
  void ShowRow(int row);
  void Place(const QWidget* anchor);
  bool Find(Direction direction);
  bool FindInShownTopic(Direction direction, bool from_edge);
  bool TopicHolds(int row, const QString& text) const;

  std::vector<HelpTopic> topics_;
  QListWidget* titles_;
  QTextBrowser* text_;
  QLineEdit* find_;
  QLabel* not_found_;
};

}  // namespace vix
