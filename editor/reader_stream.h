#pragma once
#include <array>
#include <istream>
#include <streambuf>

#include "platform/file_system.h"

namespace vix {

// A std::istream over a FileReader, read once from the start (no seeking).
// A read error ends the input with badbit set, so that the reader of the
// stream can tell a failed read from the end of the file.
class ReaderStream : public std::istream {
 public:
  explicit ReaderStream(FileReader& reader);

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(FileReader& reader, std::istream& stream) : reader_(reader), stream_(stream) {}

   protected:
    int_type underflow() override;

   private:
    FileReader& reader_;
    std::istream& stream_;
    std::array<char, 4096> bytes_{};
  };

  Buffer buffer_;
};

}  // namespace vix
