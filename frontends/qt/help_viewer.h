#pragma once
#include <QString>
#include <QWidget>
#include <vector>

#include "resources/help_file.h"

class QListWidget;
class QTextBrowser;

namespace vix {

// The help window: the topics' titles on the left, the chosen topic's text
// on the right.
class HelpViewer : public QWidget {
 public:
  HelpViewer();

  // Loads the help file; false when it cannot be read or holds no topic.
  bool Load(const QString& path);
  // Shows the topic of `context`, or the first topic when there is none.
  void ShowTopic(int context);

 private:
  void ShowRow(int row);

  std::vector<HelpTopic> topics_;
  QListWidget* titles_;
  QTextBrowser* text_;
};

}  // namespace vix
