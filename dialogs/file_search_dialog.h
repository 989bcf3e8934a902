#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/dialog_template.h"
#include "dialogs/file_search_params.h"

namespace vix {

class Platform;

// The start directory is a path (native bytes), its field holds cp1250
// text like every field; the caller knows the code pages and converts.
struct PathFieldText {
  std::function<std::string(std::string_view path)> to_field;
  std::function<std::string(std::string_view field_text)> to_path;
};

// "FFDIAL": the start directory with its "..." button (the directory
// chooser, which starts in the directory the field names), the file
// pattern and the optional text.
DialogTemplate FileSearchDialog(PathFieldText paths);

DialogValues FileSearchToValues(const FileSearchParams& params, const PathFieldText& paths);
FileSearchParams FileSearchFromValues(const DialogValues& values, const PathFieldText& paths);

// Runs FFDIAL on a copy of the record; OK writes it back and returns true.
bool EditFileSearch(Platform& platform, FileSearchParams& params, const PathFieldText& paths);

}  // namespace vix
