#include "tools/image_bytes.h"

#include <climits>
#include <cstdio>

namespace vix {
namespace {

// Through stdio: its buffer serves the many small reads of a walk that lie
// close together, and a seek within it costs no system call.
class StdioImageFile : public ImageBytes {
 public:
  explicit StdioImageFile(std::FILE* file) : file_(file) {}
  ~StdioImageFile() override { std::fclose(file_); }
  StdioImageFile(const StdioImageFile&) = delete;
  StdioImageFile& operator=(const StdioImageFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    if (offset > static_cast<std::uint64_t>(LONG_MAX)) return 0;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return 0;
    return std::fread(buffer, 1, size, file_);
  }

 private:
  std::FILE* file_;
};

}  // namespace

std::unique_ptr<ImageBytes> OpenImageFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<StdioImageFile>(file);
}

}  // namespace vix
