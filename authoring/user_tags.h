#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/user_tag_file.h"
#include "platform/command_id.h"
#include "resources/popup_menus.h"

namespace vix {

class DocumentWindow;
class FileSystem;

// The tag table of the last user tag menu. It outlives the menu, so a tag
// chosen later or repeated keeps the texts (and macro values) of the time
// the menu was built; before the first menu there is none.
class UserTagTable {
 public:
  // Replaces the table by `tags` and returns the menu that offers them:
  // "usertags", entry n as command cmd::kFirstUserTag + n - 1.
  PopupMenu Build(std::vector<UserTag> tags);

  // Inserts the entry of `command` into `doc`: its tag around the selection
  // with the parameters inside the opening tag, then its text at the caret.
  // Nothing without a table or for an entry the table does not hold.
  void Insert(DocumentWindow* doc, CommandId command) const;

 private:
  std::optional<std::vector<UserTag>> tags_;
};

// The tag file's bytes as cp1250; a file written in UTF-8 (by another
// editor, or saved so by this one) is converted, characters without a
// cp1250 form becoming numeric references. Nothing when it cannot be read.
std::optional<std::string> ReadUserTagFile(FileSystem& files, std::string_view path);

// Writes the template, creating the file's directory when needed; false
// when the file could not be written.
bool WriteUserTagTemplate(FileSystem& files, std::string_view path);

}  // namespace vix
