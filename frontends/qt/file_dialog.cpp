/*
 * Draws a FileDialogModel in widgets and routes each user action to one model method followed by
 * Sync. The constructor builds the widgets, Sync copies the model's state into them, and the lists
 * are refilled only when the model's lists revision changes. The name field, file list and info
 * line exist only when the model HasFileList; the path and the directory list always exist.
 * `chosen_` takes the model's result when OK, Enter or a double click accepts the dialog, and
 * RunFileDialog returns it.
 */
#include "frontends/qt/file_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vix {
namespace {

const QColor kLightGrey(192, 192, 192);
constexpr int kListWidth = 190, kListHeight = 200;
// A long path is shortened in its middle to the width of the two lists.
constexpr int kPathWidth = 2 * kListWidth;

// The texts that differ between the file dialogs and the directory chooser.
struct Texts {
  const char* path_label;
  const char* ok;
  const char* cancel;
};
// Chosen by HasFileList; an ampersand marks a letter as a Qt mnemonic.
constexpr Texts kFileTexts = {"&Cesta:", "&Ok", "Zrušit"};
constexpr Texts kDirectoryTexts = {"Cesta:", "O&k", "&Zrušit"};

struct FilterButton {
  const char* text;
  ImageFilter filter;
};
constexpr FilterButton kFilterButtons[] = {
    {"&GIF", ImageFilter::Gif}, {"&JPEG", ImageFilter::Jpeg}, {"&Vše", ImageFilter::All}};

// The length is passed explicitly because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Callers block the list's signals, so clearing and refilling it reports no row changes to the
// model.
void SetRows(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) list->addItem(FromUtf8(row));
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

FileDialog::FileDialog(FileDialogKind kind, std::string_view start, Platform& platform,
                       QWidget* parent)
    : QDialog(parent), model_(kind, start, platform) {
  setWindowTitle(QString::fromUtf8(FileDialogCaption(kind)));
  // The plain light grey look: grey dialog, buttons and texts, white
  // fields and lists.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kLightGrey);
  pal.setColor(QPalette::Button, kLightGrey);
  pal.setColor(QPalette::Base, Qt::white);
  setPalette(pal);
  // Sync writes into the widgets, so it runs only after Build has made them.
  Build();
  Sync();
  FocusNameField();
}

void FileDialog::Build() {
  auto* layout = new QGridLayout(this);
  // The lists are built first because BuildNameRows makes `directories_` the path label's buddy
  // and BuildButtons puts the lists in the tab order. Both would otherwise see null pointers.
  QWidget* lists = BuildLists();
  layout->addWidget(BuildNameRows(), 0, 0);
  layout->addWidget(lists, 1, 0);
  layout->addLayout(BuildButtons(), 0, 1, 2, 1);
  // Only the file dialogs get an info line; Sync skips a null `info_`.
  if (model_.HasFileList()) {
    info_ = new QLabel(this);
    info_->setObjectName("110");
    info_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(info_, 2, 0, 1, 2);
  }
  // The dialog keeps the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLayout* FileDialog::BuildButtons() {
  const Texts& texts = model_.HasFileList() ? kFileTexts : kDirectoryTexts;
  auto* buttons = new QVBoxLayout;
  ok_ = new QPushButton(QString::fromUtf8(texts.ok), this);
  auto* cancel = new QPushButton(QString::fromUtf8(texts.cancel), this);
  // Enter is handled here, so that it knows which list has the focus.
  // OK stays the default for the other controls.
  for (QPushButton* b : {ok_, cancel}) b->setAutoDefault(false);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { Ok(FileDialogFocus::NameField); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  // Tab goes down the name field and the lists, then to the buttons.
  QWidget* previous = nullptr;
  // Null entries are skipped, so in the directory chooser Tab goes from the directory list to OK
  // and then to Cancel.
  for (QWidget* w : std::initializer_list<QWidget*>{name_, files_, directories_, ok_, cancel}) {
    if (!w) continue;
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  if (model_.Kind() == FileDialogKind::Image) buttons->addWidget(BuildFilters());
  buttons->addStretch();
  return buttons;
}

QWidget* FileDialog::BuildNameRows() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  path_ = new QLabel(rows);
  path_->setObjectName("101");
  // An Ignored width stops a long path from widening the dialog; Sync elides the path to
  // kPathWidth instead.
  path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  const Texts& texts = model_.HasFileList() ? kFileTexts : kDirectoryTexts;
  auto* path_label = new QLabel(QString::fromUtf8(texts.path_label), rows);
  if (model_.HasFileList()) {
    name_ = new QLineEdit(rows);
    name_->setObjectName("100");
    name_->installEventFilter(this);
    // textEdited fires only for user edits, not for the setText in Sync, so writing the model's
    // text back does not loop into SetNameText.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
      model_.SetNameText(text.toStdString());
      Sync();
    });
    auto* name_label = new QLabel(QString::fromUtf8("&Soubor:"), rows);
    name_label->setBuddy(name_);
    grid->addWidget(name_label, 0, 0);
    grid->addWidget(name_, 0, 1);
  }
  // Its key jumps to the directory list, the control below the path.
  path_label->setBuddy(directories_);
  grid->addWidget(path_label, 1, 0);
  grid->addWidget(path_, 1, 1);
  grid->setColumnStretch(1, 1);
  return rows;
}

// A list under its label in `column` of `grid`, watched for its keys.
QListWidget* FileDialog::AddList(QGridLayout* grid, int column, const char* label, const char* id) {
  auto* list = new QListWidget(grid->parentWidget());
  list->setObjectName(id);
  list->setFixedSize(kListWidth, kListHeight);
  // The filter gives every list its Enter, Backspace and focus-out handling in eventFilter.
  list->installEventFilter(this);
  auto* caption = new QLabel(QString::fromUtf8(label), grid->parentWidget());
  caption->setBuddy(list);
  grid->addWidget(caption, 0, column);
  grid->addWidget(list, 1, column);
  return list;
}

// The lists are filled with their signals blocked, so a row change is the
// user's.
QWidget* FileDialog::BuildLists() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  if (model_.HasFileList()) {
    files_ = AddList(grid, 0, "Sou&bory:", "102");
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row < 0) return;
      model_.SelectFile(std::size_t(row));
      Sync();
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      // When ChooseFile returns a path, it is kept and the dialog accepted; otherwise only Sync
      // runs.
      if ((chosen_ = model_.ChooseFile(std::size_t(files_->row(item))))) accept();
      Sync();
    });
  }
  // Beside the file list in column 1, or alone in column 0 in the directory chooser.
  directories_ = AddList(grid, files_ ? 1 : 0, "&Adresáře:", "103");
  connect(directories_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    model_.SelectDirectory(std::size_t(row));
    Sync();
  });
  connect(directories_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Opening a directory keeps the dialog open; the model's revision change makes Sync refill
    // both lists.
    model_.OpenDirectory(std::size_t(directories_->row(item)));
    Sync();
  });
  return box;
}

QWidget* FileDialog::BuildFilters() {
  auto* group = new QGroupBox(QString::fromUtf8("Specifikace"), this);
  auto* column = new QVBoxLayout(group);
  int id = 104;
  for (const FilterButton& f : kFilterButtons) {
    auto* button = new QPushButton(QString::fromUtf8(f.text), group);
    button->setObjectName(QString::number(id++));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, filter = f.filter] {
      model_.ShowImageFilter(filter);
      Sync();
      // After a filter change, the name field takes the focus with its text selected.
      FocusNameField();
    });
    column->addWidget(button);
  }
  return group;
}

void FileDialog::Sync() {
  // Refilling only on a revision change keeps a list's current row across Syncs that follow a
  // selection.
  if (shown_revision_ != model_.ListsRevision()) FillLists();
  const QString directory = FromUtf8(model_.Directory());
  // A long path is elided in its middle, and the full path goes in the tooltip.
  path_->setText(path_->fontMetrics().elidedText(directory, Qt::ElideMiddle, kPathWidth));
  path_->setToolTip(directory);
  // The text is replaced only when it differs, so the cursor is not moved while the user types
  // text the model kept.
  if (name_ && name_->text().toStdString() != model_.NameText()) {
    name_->setText(FromUtf8(model_.NameText()));
  }
  if (info_) info_->setText(FromUtf8(model_.InfoLine()));
  ok_->setEnabled(model_.OkEnabled());
}

void FileDialog::FillLists() {
  shown_revision_ = model_.ListsRevision();
  const QSignalBlocker block_directories(directories_);
  SetRows(directories_, model_.DirectoryNames());
  if (files_) {
    const QSignalBlocker block_files(files_);
    SetRows(files_, model_.FileNames());
  }
}

void FileDialog::FocusNameField() {
  if (!name_) {
    directories_->setFocus();
    return;
  }
  name_->setFocus();
  name_->selectAll();
}

void FileDialog::Ok(FileDialogFocus focus) {
  // Enter reaches this point through eventFilter even when the OK button is disabled, so the check
  // is made here too.
  if (!model_.OkEnabled()) return;
  chosen_ = model_.PressOk(focus);
  Sync();
  if (chosen_) {
    accept();
    return;
  }
  // When OK does not close the dialog, the focus returns to the name field, except after Enter in
  // the directory list, which keeps the focus.
  if (focus != FileDialogFocus::DirectoryList) FocusNameField();
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* list = qobject_cast<QListWidget*>(watched);
  if (list && event->type() == QEvent::FocusOut) {
    // A list keeps no selection without the focus.
    const QSignalBlocker block(list);
    // With signals blocked, clearing the current row leaves the model's selection untouched.
    list->setCurrentRow(-1);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (IsEnter(key)) {
    // Only the name field and the two lists are watched, so the last case is the name field.
    Ok(watched == directories_ ? FileDialogFocus::DirectoryList
       : watched == files_     ? FileDialogFocus::FileList
                               : FileDialogFocus::NameField);
    // Consuming Enter keeps the default OK button from handling it a second time.
    return true;
  }
  // Backspace goes up a directory only in the lists; in the name field it still edits text.
  if (list && key->key() == Qt::Key_Backspace) {
    model_.OpenParentDirectory();
    Sync();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<std::string> RunFileDialog(QWidget* parent, FileDialogKind kind,
                                         std::string_view start, Platform& platform) {
  FileDialog dialog(kind, start, platform, parent);
  // Every accepting path sets `chosen_` first.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace vix
