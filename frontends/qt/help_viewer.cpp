#include "frontends/qt/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

namespace vix {
namespace {

constexpr int kTitleWidth = 220;

}  // namespace

HelpViewer::HelpViewer() : titles_(new QListWidget), text_(new QTextBrowser) {
  setWindowTitle(QString::fromUtf8("Vix - Nápověda"));
  // Left open, the help window must not keep the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(titles_);
  splitter->addWidget(text_);
  splitter->setStretchFactor(1, 1);
  titles_->setMinimumWidth(kTitleWidth / 2);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  resize(4 * kTitleWidth, 2 * kTitleWidth);
  splitter->setSizes({kTitleWidth, 3 * kTitleWidth});
  connect(titles_, &QListWidget::currentRowChanged, this, [this](int row) { ShowRow(row); });
}

bool HelpViewer::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  std::vector<HelpTopic> topics = ParseHelpFile(file.readAll().toStdString());
  if (topics.empty()) return false;
  topics_ = std::move(topics);
  QSignalBlocker block(titles_);
  titles_->clear();
  for (const HelpTopic& t : topics_) titles_->addItem(QString::fromStdString(t.title));
  return true;
}

void HelpViewer::ShowTopic(int context) {
  int row = 0;
  for (std::size_t i = 0; i < topics_.size(); ++i)
    if (topics_[i].context == context) row = int(i);
  titles_->setCurrentRow(row);
  ShowRow(row);
  show();
  raise();
  activateWindow();
}

void HelpViewer::ShowRow(int row) {
  if (row < 0 || row >= int(topics_.size())) return;
  const HelpTopic& t = topics_[row];
  // The file's lines are laid out by its author: kept, never rewrapped.
  text_->setHtml(QString("<h3>%1</h3><p style=\"white-space:pre\">%2</p>")
                     .arg(QString::fromStdString(t.title).toHtmlEscaped(),
                          QString::fromStdString(t.text).toHtmlEscaped()));
}

}  // namespace vix
