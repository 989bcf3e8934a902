#pragma once
#include "platform/file_system.h"

namespace vix {

// The file system of the machine: plain reads, and replacement through
// AtomicFile.
FileSystem& PosixFileSystem();

}  // namespace vix
