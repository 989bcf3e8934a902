/*
 * A directory chooser moves to the typed directory, and a failed move leaves it open; other
 * dialogs take the text as the name, and OK then decides.
 */
#include "frontends/batch/file_answer.h"

#include "tools/file_dialog_model.h"

namespace vix {

std::optional<std::string> TypeFileAnswer(FileDialogModel& dialog, std::string_view typed) {
  if (dialog.Kind() == FileDialogKind::Directory) {
    if (!dialog.EnterDirectory(typed)) return std::nullopt;
  } else {
    dialog.SetNameText(typed);
  }
  return dialog.PressOk();
}

}  // namespace vix
