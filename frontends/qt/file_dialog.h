#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "tools/file_dialog_model.h"

class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vix {

class Platform;

// The program's open, save, image and directory dialogs: draws a
// FileDialogModel and hands it what the user does. Enter presses OK (in the
// directory list it enters the directory), Esc cancels, Backspace in a list
// goes up a directory, typing in a list jumps to the name typed.
class FileDialog : public QDialog {
 public:
  FileDialog(FileDialogKind kind, std::string_view start, Platform& platform, QWidget* parent);

  // The path chosen when OK closed the dialog.
  const std::optional<std::string>& Chosen() const { return chosen_; }
  FileDialogModel& Model() { return model_; }
  // Shows the model's state after a change made to it from outside.
  void Sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* BuildNameRows();
  QWidget* BuildLists();
  QListWidget* AddList(QGridLayout* grid, int column, const char* label, const char* id);
  QWidget* BuildFilters();
  QLayout* BuildButtons();
  void FillLists();
  void Ok(FileDialogFocus focus);
  void FocusNameField();

  FileDialogModel model_;
  QLineEdit* name_ = nullptr;
  QLabel* path_ = nullptr;
  QListWidget* files_ = nullptr;
  QListWidget* directories_ = nullptr;
  QLabel* info_ = nullptr;
  QPushButton* ok_ = nullptr;
  int shown_revision_ = -1;
  std::optional<std::string> chosen_;
};

// Runs the dialog; the path chosen, or nothing for Cancel.
std::optional<std::string> RunFileDialog(QWidget* parent, FileDialogKind kind,
                                         std::string_view start, Platform& platform);

}  // namespace vix
