#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_types.h"

namespace vix {

// What a file or directory dialog does with a name typed into it and OK:
// the name is taken against the dialog's directory, a directory is entered
// (the dialog stays open there), a pattern stays open too, and a name
// without an extension gets the default extension of the caller's pattern.
// A directory dialog returns the directory named. The process's current
// directory is never changed.
class FileDialogTyping {
 public:
  // `start` is the caller's pattern or start path ("*.htm", "/web/*.gif",
  // "/web/"); its directory part, taken against the current directory, is
  // where the dialog opens.
  FileDialogTyping(FileDialogKind kind, std::string_view start);

  // The absolute path the dialog returns, or nothing while it stays open.
  std::optional<std::string> TypeAndPressOk(std::string_view typed);

 private:
  FileDialogKind kind_;
  std::filesystem::path directory_;
  std::string default_extension_;
};

}  // namespace vix
