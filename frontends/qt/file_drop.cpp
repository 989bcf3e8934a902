/*
 * Lets a widget take files dropped onto it. AcceptFileDrops enables drops and installs a
 * FileDropFilter parented to the widget, so the filter lives as long as the widget. The filter
 * accepts a drag only while its data holds a local file URL. On a drop, it hands the paths from
 * DroppedFiles to the callback.
 */
#include "frontends/qt/file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace vix {
namespace {

// Watches its parent widget's drag and drop events.
class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget& target, FilesDropped dropped)
      : QObject(&target), dropped_(std::move(dropped)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
        Offered(static_cast<QDropEvent&>(*event));
        // Drag and drop events are consumed here, so the widget's own handlers never see them.
        return true;
      case QEvent::Drop:
        Dropped(static_cast<QDropEvent&>(*event));
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  static void Offered(QDropEvent& event) {
    if (DroppedFiles(*event.mimeData()).empty())
      event.ignore();
    else
      event.acceptProposedAction();
  }

  void Dropped(QDropEvent& event) {
    const std::vector<std::string> files = DroppedFiles(*event.mimeData());
    // Returning before the callback means it never receives an empty list.
    if (files.empty()) return event.ignore();
    event.acceptProposedAction();
    dropped_(files);
  }

  FilesDropped dropped_;
};

}  // namespace

std::vector<std::string> DroppedFiles(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return files;
}

void AcceptFileDrops(QWidget& target, FilesDropped dropped) {
  target.setAcceptDrops(true);
  target.installEventFilter(new FileDropFilter(target, std::move(dropped)));
}

}  // namespace vix
