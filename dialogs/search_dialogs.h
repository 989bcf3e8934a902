#pragma once
#include <cstdint>

#include "dialogs/dialog_template.h"
#include "dialogs/search_record.h"

namespace vix {

class Platform;

// The line number offered by the go-to-line dialog: the last one entered.
struct GoToLineRecord {
  std::int32_t line = 1;
};

// Control ids of the find and replace dialogs.
constexpr ControlId kIdSearchText = 100;
constexpr ControlId kIdCaseSensitive = 101;
constexpr ControlId kIdReplaceText = 102;
constexpr ControlId kIdReplaceAll = 103;
constexpr ControlId kIdPromptOnReplace = 104;
// The go-to-line dialog's number field.
constexpr ControlId kIdLineNumber = 101;

const DialogTemplate& FindDialogTemplate();
const DialogTemplate& ReplaceDialogTemplate();
const DialogTemplate& GoToLineDialogTemplate();

// Each runs its dialog on the record; the record changes only on OK, and
// only in the fields the dialog shows. True on OK.
bool EditFind(Platform& platform, SearchRecord& record);
bool EditReplace(Platform& platform, SearchRecord& record);
bool AskLineNumber(Platform& platform, GoToLineRecord& record);

}  // namespace vix
