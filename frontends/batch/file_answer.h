#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vix {

class FileDialogModel;

// A `file` answer given to an open dialog: the text is typed into the name
// field and OK pressed, so the dialog's own OK rules apply. The directory
// chooser, which has no name field, is moved to the directory typed (taken
// against its current one) and OK pressed there. The path chosen, or nothing
// while the dialog stays open.
std::optional<std::string> TypeFileAnswer(FileDialogModel& dialog, std::string_view typed);

}  // namespace vix
