#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

// The two directions of the configuration file's fields: fixed-size,
// little-endian, no padding. Both classes offer the same operations on
// references, so one list of fields serves reading and writing.

// True when `path` fits a field of `size` bytes together with its NUL.
inline bool FitsField(std::string_view path, std::size_t size) { return path.size() < size; }

class ConfigFieldWriter {
 public:
  template <class T>
  void Byte(const T& value) {
    Put(static_cast<std::uint8_t>(value), 1);
  }
  template <class T>
  void Word(const T& value) {
    Put(static_cast<std::uint16_t>(value), 2);
  }
  template <class T>
  void Long(const T& value) {
    Put(static_cast<std::uint32_t>(value), 4);
  }
  // Bytes whose content means nothing in the file.
  void Zeros(std::size_t count);
  // A text cut to size − 1 bytes, NUL-terminated, the rest of the field zero.
  void Text(const std::string& text, std::size_t size);
  // A path is never cut: one that does not fit with its NUL is written empty,
  // because a cut path would name another file.
  void Path(const std::string& path, std::size_t size);
  // The first `size` bytes of a text, zero-padded; a longer text keeps no
  // terminator.
  void Prefix(const std::string& text, std::size_t size);

  const std::vector<char>& bytes() const { return bytes_; }

 private:
  void Put(std::uint32_t value, int byte_count);
  void PutBytes(std::string_view text, std::size_t size);

  std::vector<char> bytes_;
};

// Once a field runs past the end of the data the reader has failed: every
// later field reads as zero or empty and ok() stays false.
class ConfigFieldReader {
 public:
  explicit ConfigFieldReader(std::string_view data) : data_(data) {}

  template <class T>
  void Byte(T& value) {
    value = static_cast<T>(Get(1));
  }
  template <class T>
  void Word(T& value) {
    value = static_cast<T>(static_cast<std::uint16_t>(Get(2)));
  }
  template <class T>
  void Long(T& value) {
    value = static_cast<T>(Get(4));
  }
  void Zeros(std::size_t count) { Take(count); }
  // The bytes of a field up to its first NUL (all of them when it has none).
  void Text(std::string& text, std::size_t size);
  void Path(std::string& path, std::size_t size) { Text(path, size); }
  // The kept prefix of a longer text fills its field; it needs no NUL.
  void Prefix(std::string& text, std::size_t size);

  bool ok() const { return ok_; }

 private:
  std::uint32_t Get(int byte_count);
  // The next `count` bytes, or an empty view after marking the reader failed.
  std::string_view Take(std::size_t count);

  std::string_view data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace vix
