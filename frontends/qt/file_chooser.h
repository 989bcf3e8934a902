#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_types.h"

class QWidget;

namespace vix {

// The program's file dialogs on Qt's file dialog. `start` is the caller's
// pattern or start path ("*.htm", "/web/*.gif", "/web/"); a start without a
// directory opens in `last_directory` when it is set, else in the current
// directory. A save dialog adds the pattern's extension to a name without
// one. Returns the absolute path chosen; `last_directory` then holds its
// directory. The process's current directory is never changed.
std::optional<std::string> RunFileChooser(QWidget* parent, FileDialogKind kind,
                                          std::string_view start, std::string& last_directory);

}  // namespace vix
