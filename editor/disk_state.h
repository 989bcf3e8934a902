#pragma once
#include <optional>

#include "platform/file_system.h"

namespace vix {

// What a document knows of its file on disk, so that a save never loses
// bytes the user did not see and never overwrites another program's
// changes unasked.
struct DiskState {
  // The last load could not take the whole file (the text limit, a read
  // error, bytes dropped): saving would shorten the file.
  bool incomplete = false;
  // The file as it was at the last load or save; nothing when the document
  // has not been read from or written to its file yet.
  std::optional<FileInfo> stamp;
  // The changed file the user chose not to reload.
  std::optional<FileInfo> declined;
};

}  // namespace vix
