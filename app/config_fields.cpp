/*
 * Writes and parses fixed-width little-endian fields. The writer appends to a growing buffer, and
 * the reader walks a view with a cursor, turning any overrun into a failure that sticks. Text
 * fields are zero-padded to their full size on write and read back up to their first NUL.
 */
#include "app/config_fields.h"

namespace vix {

void ConfigFieldWriter::Put(std::uint32_t value, int byte_count) {
  // Byte i holds bits 8i to 8i+7, so the word 0x1234 is written as 0x34 then 0x12.
  for (int i = 0; i < byte_count; ++i)
    bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void ConfigFieldWriter::Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, '\0'); }

void ConfigFieldWriter::Text(const std::string& text, std::size_t size) {
  // Keeping at most size - 1 characters leaves PutBytes at least one zero byte as terminator, so
  // size must be at least 1.
  PutBytes(std::string_view(text).substr(0, size - 1), size);
}

void ConfigFieldWriter::Path(const std::string& path, std::size_t size) {
  PutBytes(FitsField(path, size) ? std::string_view(path) : std::string_view(), size);
}

void ConfigFieldWriter::Prefix(const std::string& text, std::size_t size) {
  PutBytes(std::string_view(text).substr(0, size), size);
}

void ConfigFieldWriter::PutBytes(std::string_view text, std::size_t size) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  Zeros(size - text.size());
}

std::string_view ConfigFieldReader::Take(std::size_t count) {
  // Written as a subtraction so that pos_ + count cannot overflow; pos_ never passes data_.size().
  if (!ok_ || data_.size() - pos_ < count) {
    ok_ = false;
    return {};
  }
  std::string_view field = data_.substr(pos_, count);
  pos_ += count;
  return field;
}

std::uint32_t ConfigFieldReader::Get(int byte_count) {
  std::string_view field = Take(byte_count);
  std::uint32_t value = 0;
  // The unsigned char cast keeps bytes above 0x7F from sign-extending into the higher bits.
  for (std::size_t i = 0; i < field.size(); ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(field[i])) << (8 * i);
  return value;
}

void ConfigFieldReader::Text(std::string& text, std::size_t size) {
  // A field without its NUL holds at most size - 1 characters, as written;
  // a longer text would not fit the field again.
  std::string_view field = Take(size).substr(0, size - 1);
  text = std::string(field.substr(0, field.find('\0')));
}

void ConfigFieldReader::Prefix(std::string& text, std::size_t size) {
  std::string_view field = Take(size);
  text = std::string(field.substr(0, field.find('\0')));
}

}  // namespace vix
