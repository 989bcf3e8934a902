#include "editor/reader_stream.h"

namespace vix {

ReaderStream::ReaderStream(FileReader& reader) : std::istream(nullptr), buffer_(reader, *this) {
  // The buffer is a member, built after the stream base; attach it now.
  rdbuf(&buffer_);
}

ReaderStream::Buffer::int_type ReaderStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::optional<std::size_t> got = reader_.Read(bytes_.data(), bytes_.size());
  if (!got) {
    // A buffer can only say "no more"; the stream itself must carry the
    // error, and the bytes read before it stay counted (a throw would lose
    // them in the middle of a read).
    stream_.setstate(std::ios::badbit);
    return traits_type::eof();
  }
  if (*got == 0) return traits_type::eof();
  setg(bytes_.data(), bytes_.data(), bytes_.data() + *got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace vix
