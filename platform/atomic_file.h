#pragma once
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace vix {

// Replaces a file so that a failed write never loses its old content: the
// bytes go to a temporary file in the same directory, which is flushed to
// disk and then renamed over the target. The new file keeps the old one's
// permission bits (and owner and group where the process may set them);
// when the target is a symbolic link, the file it points to is replaced and
// the link stays. Until Commit succeeds the target is untouched, and the
// temporary file is removed when the write is abandoned.
class AtomicFile : public FileWriter {
 public:
  // `attributes_from`, when given, names the file whose owner, group and
  // mode the new file takes instead of the target's.
  explicit AtomicFile(std::string_view target, std::string_view attributes_from = {});
  ~AtomicFile() override;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when the directory refuses it or the
  // target exists and may not be written.
  bool Open();
  // Appends bytes; false on a write error, after which every call fails.
  bool Write(std::string_view bytes) override;
  // Flushes, closes and renames over the target; false on any failure.
  bool Commit() override;

 private:
  void Abandon();

  std::string target_;  // the file finally replaced, links followed
  std::string attributes_from_;
  std::string temp_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace vix
