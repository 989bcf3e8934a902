#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// How a new document starts, in the order of the dialog's radio buttons.
enum class NewFileStart { Template, BasicStructure, Frameset, Empty };

// The record of the new-file dialog: one 16-bit word per radio button.
struct NewFileChoice {
  std::array<std::uint16_t, 4> words{};
};

// The dialog "newfile": four exclusive radio buttons 101-104.
const DialogTemplate& NewFileDialog();

DialogValues NewFileValues(const NewFileChoice& choice);
NewFileChoice ReadNewFileValues(const DialogValues& values);
// The first word set; a record with none set starts an empty document.
NewFileStart ChosenStart(const NewFileChoice& choice);

// Runs the dialog with the basic structure preselected; nothing on Cancel.
std::optional<NewFileStart> AskNewFile(Platform& platform);

}  // namespace vix
