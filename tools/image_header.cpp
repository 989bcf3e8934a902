#include "tools/image_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "platform/file_system.h"
#include "platform/platform.h"
#include "tools/file_bytes.h"

namespace vix {
namespace {

// Reads that follow the file from offset to offset. Reading past the end
// sets the error status for good; a failed read gives zeros, so a value
// read from a truncated file stays 0.
class HeaderStream {
 public:
  explicit HeaderStream(FileBytes& bytes) : bytes_(bytes) {}

  bool Good() const { return good_; }
  void Seek(std::uint64_t pos) { pos_ = pos; }

  bool Read(std::span<std::uint8_t> out) {
    const std::size_t got =
        good_ ? bytes_.ReadAt(pos_, reinterpret_cast<char*>(out.data()), out.size()) : 0;
    if (got < out.size()) {
      good_ = false;
      std::fill(out.begin(), out.end(), std::uint8_t{0});
      return false;
    }
    pos_ += out.size();
    return true;
  }
  std::uint8_t Byte() {
    std::uint8_t b[1];
    Read(b);
    return b[0];
  }
  std::uint16_t LittleEndian16() {
    std::uint8_t b[2];
    Read(b);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
  }

 private:
  FileBytes& bytes_;
  std::uint64_t pos_ = 0;
  bool good_ = true;
};

// --- GIF: little-endian numbers; blocks introduced by one byte ---

constexpr std::uint8_t kImageDescriptor = 0x2C;  // ','
constexpr std::uint8_t kExtension = 0x21;        // '!'
constexpr std::uint8_t kTrailer = 0x3B;          // ';'

// Passes a chain of data sub-blocks (length byte, data) up to the empty
// one. `pos` moves forward by at least one byte per block, so the chain
// ends at the latest where the file does (a failed read gives length 0).
void SkipSubBlocks(HeaderStream& in, std::uint64_t& pos) {
  std::uint8_t length;
  do {
    length = in.Byte();
    pos += length + 1u;
    in.Seek(pos);
  } while (length != 0);
}

// Counts the images and finds a local colour table when the screen has no
// global one. Stops at the trailer, at the end of the file, or at a byte
// that starts no block.
void WalkGifBlocks(HeaderStream& in, std::uint64_t pos, unsigned& colours, ImageInfo& info) {
  info.image_count = 0;
  in.Seek(pos);
  while (in.Good()) {
    const std::uint8_t introducer = in.Byte();
    if (!in.Good() || introducer == kTrailer) return;
    if (introducer == kImageDescriptor) {
      std::uint8_t descriptor[9];  // left, top, width, height, packed byte
      in.Read(descriptor);
      const std::uint8_t packed = descriptor[8];
      pos += 10;
      ++info.image_count;
      if (packed & 0x80) {
        const unsigned local = 1u << ((packed & 7) + 1);
        pos += 3 * local;
        if (colours == 0) colours = local;
      }
      pos += 1;  // the LZW minimum code size
    } else if (introducer == kExtension) {
      pos += 2;  // introducer and label
    } else {
      info.decode_error = true;
      return;
    }
    in.Seek(pos);
    SkipSubBlocks(in, pos);
  }
}

void ReadGif(HeaderStream& in, ImageInfo& info) {
  std::uint8_t signature[4];
  in.Read(signature);
  if (std::memcmp(signature, "GIF8", 4) != 0) return;
  // The logical screen's size counts, whatever the images say.
  in.Seek(6);
  info.width = in.LittleEndian16();
  info.height = in.LittleEndian16();
  const std::uint8_t packed = in.Byte();
  const bool global_table = packed & 0x80;
  const unsigned size_code = packed & 7;
  unsigned colours = !global_table && size_code == 0 ? 0 : 2u << size_code;
  WalkGifBlocks(in, 13 + (global_table ? 3 * colours : 0), colours, info);
  info.colour_text = std::to_string(colours) + (colours < 8 ? " barvy" : " barev");
}

// --- JPEG (JFIF): big-endian numbers; segments behind two-byte markers ---

constexpr std::uint32_t kJpegWalkLimit = 10000;
constexpr const char* kTrueColour = "16 mil. barev";
constexpr const char* k256Colours = "256 barev";

using MarkerBytes = std::array<std::uint8_t, 10>;  // marker, length, 6 bytes of data

struct MarkerPrefix {
  std::array<std::uint8_t, 5> bytes;
  std::size_t length;
};

bool StartsWith(const MarkerBytes& b, const MarkerPrefix& prefix) {
  return std::equal(prefix.bytes.begin(), prefix.bytes.begin() + prefix.length, b.begin());
}

// Quantisation segments that tell the colour depth: a second table (1) or
// two tables in one segment mean colour; table 0 alone means grey. The
// first rule that matches wins.
struct ColourRule {
  MarkerPrefix prefix;
  const char* colour_text;
};
constexpr ColourRule kColourRules[] = {
    {{{0xFF, 0xDB, 0x00, 0x43, 0x01}, 5}, kTrueColour},
    {{{0xFF, 0xDB, 0x00, 0x84}, 4}, kTrueColour},
    {{{0xFF, 0xDB, 0x00, 0x43, 0x00}, 5}, k256Colours},
};

// Baseline and progressive frames with 1 or 3 components of 8 bits; other
// frames are passed like any other segment.
constexpr MarkerPrefix kFrameHeaders[] = {
    {{0xFF, 0xC0, 0x00, 0x0B, 0x08}, 5},
    {{0xFF, 0xC0, 0x00, 0x11, 0x08}, 5},
    {{0xFF, 0xC2, 0x00, 0x11, 0x08}, 5},
    {{0xFF, 0xC2, 0x00, 0x0B, 0x08}, 5},
};

void DecideColours(const MarkerBytes& b, std::string& colour_text) {
  for (const ColourRule& rule : kColourRules) {
    if (!StartsWith(b, rule.prefix)) continue;
    colour_text = rule.colour_text;
    return;
  }
}

bool IsFrameHeader(const MarkerBytes& b) {
  return std::any_of(std::begin(kFrameHeaders), std::end(kFrameHeaders),
                     [&](const MarkerPrefix& frame) { return StartsWith(b, frame); });
}

// Marker by marker from offset 20, right behind a 16-byte APP0 segment.
// `next` is a marker's offset plus 2; it grows by at least 2 each step, so
// a zero or bogus segment length ends the walk at the offset limit or at
// the end of the file.
void WalkJpegMarkers(HeaderStream& in, ImageInfo& info) {
  for (std::uint32_t next = 22; next < kJpegWalkLimit;) {
    MarkerBytes b;
    in.Seek(next - 2);
    if (!in.Read(b)) return;
    // The segment right behind the JFIF header never decides the colours.
    if (info.colour_text.empty() && next > 32) DecideColours(b, info.colour_text);
    if (IsFrameHeader(b)) {
      info.height = static_cast<std::uint16_t>(b[5] << 8 | b[6]);
      info.width = static_cast<std::uint16_t>(b[7] << 8 | b[8]);
      return;
    }
    next += (b[2] << 8 | b[3]) + 2u;
  }
}

void ReadJpeg(HeaderStream& in, ImageInfo& info) {
  // The low byte of an APP0 length of 16, then "JFIF" and its terminator.
  std::uint8_t identifier[8];
  in.Seek(5);
  in.Read(identifier);
  if (std::memcmp(identifier, "\x10JFIF", 6) != 0) return;
  WalkJpegMarkers(in, info);
  if (info.colour_text.empty()) info.colour_text = k256Colours;
}

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                    [](char s, char n) { return s == (n >= 'A' && n <= 'Z' ? n - 'A' + 'a' : n); });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path a picture name stands for. A file URL (":" as the fifth
// character) loses "file://" and its %HH escapes; any other name is a path
// as it is.
std::string PicturePath(std::string_view name) {
  if (name.size() <= 4 || name[4] != ':') return std::string(name);
  const std::string_view escaped = name.substr(std::min<std::size_t>(7, name.size()));
  std::string path;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '%' && i + 2 < escaped.size()) {
      const int high = HexValue(escaped[i + 1]);
      const int low = HexValue(escaped[i + 2]);
      if (high >= 0 && low >= 0) {
        path += static_cast<char>(high << 4 | low);
        i += 2;
        continue;
      }
    }
    path += escaped[i];
  }
  return path;
}

}  // namespace

ImageFormat ImageFormatOfName(std::string_view name) {
  if (EndsWithIgnoringCase(name, ".gif")) return ImageFormat::Gif;
  if (EndsWithIgnoringCase(name, ".jpg")) return ImageFormat::Jpeg;
  return ImageFormat::Other;
}

ImageInfo ReadImageInfo(ImageFormat format, FileBytes& bytes, std::uint64_t file_size) {
  ImageInfo info;
  info.file_size = file_size;
  HeaderStream in(bytes);
  if (format == ImageFormat::Gif) ReadGif(in, info);
  if (format == ImageFormat::Jpeg) ReadJpeg(in, info);
  return info;
}

ImageInfo ReadImageInfoSilently(Platform& platform, std::string_view name) {
  const std::string path = PicturePath(name);
  const FileInfo file = platform.Files().Stat(path);
  if (file.kind != FileKind::Regular) return {};
  const std::unique_ptr<FileBytes> bytes = OpenFileBytes(path);
  if (!bytes) return {};
  return ReadImageInfo(ImageFormatOfName(name), *bytes, file.size);
}

ImageInfo ReadImageInfo(Platform& platform, std::string_view name) {
  ImageInfo info = ReadImageInfoSilently(platform, name);
  if (info.decode_error)
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Obrázek",
                         "Chyba při dekódování souboru");
  return info;
}

std::string FormatImageInfoLine(const ImageInfo& info) {
  const std::string kilobytes = std::to_string(info.file_size / 1024);
  if (info.width == 0) return info.file_size == 0 ? "" : "Velikost: " + kilobytes + " kB";
  std::string line = "Rozměry: " + std::to_string(info.width) + " x " +
                     std::to_string(info.height) + " x " + info.colour_text + "  (" + kilobytes +
                     " kB)";
  if (info.image_count != 1) {
    const bool few = info.image_count >= 2 && info.image_count <= 4;
    line += ";   " + std::to_string(info.image_count) + (few ? " obrázky" : " obrázků");
  }
  return line;
}

}  // namespace vix
