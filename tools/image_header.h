#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vix {

class FileBytes;
class Platform;

// What the header of a GIF or JPEG file tells: sizes, colour depth in Czech
// words, the number of images (GIF only) and the file's size. A file that
// cannot be read, or is not recognised, keeps these initial values where
// nothing was found.
struct ImageInfo {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::string colour_text;        // "256 barev", "2 barvy", "16 mil. barev"; UTF-8
  std::uint32_t image_count = 1;  // wider than 16 bits, so that it never wraps
  std::uint64_t file_size = 0;    // wider than 32 bits, for files of 2 GiB and more
  // A GIF block began with a byte that starts no block; the values found
  // before it are kept.
  bool decode_error = false;

  bool operator==(const ImageInfo&) const = default;
};

// Which walk a picture name gets: decided by its last four characters
// (".gif", ".jpg", case ignored), never by its content; ".jpeg" is Other.
enum class ImageFormat { Other, Gif, Jpeg };
ImageFormat ImageFormatOfName(std::string_view name);

// Walks the header of a file of `file_size` bytes. A GIF walk jumps from
// block to block up to the trailer; a JPEG walk visits at most the first
// 10,000 bytes. A read past the end ends the walk with what was found so
// far, so every walk ends and reads nothing outside the file.
ImageInfo ReadImageInfo(ImageFormat format, FileBytes& bytes, std::uint64_t file_size);

// Reads the header of the picture `name`: a path, absolute or relative to
// the current directory, or a file URL ("file:///home/u/a%20b.gif").
// Only a regular file is opened (a directory or a FIFO gives the initial
// values at once), through `platform`'s files; a GIF block that cannot be
// decoded shows the "Obrázek" message.
ImageInfo ReadImageInfo(Platform& platform, std::string_view name);
// The same without the message: for a picture the image open dialog has
// examined (and complained about) already.
ImageInfo ReadImageInfoSilently(Platform& platform, std::string_view name);

// The line under the lists of the image open dialog:
// "Rozměry: 120 x 60 x 16 barev  (5 kB);   3 obrázky", or
// "Velikost: 12 kB" for a file without a size in pixels, or "" for none.
// Numbers are written in full, never wrapped to 16 bits.
std::string FormatImageInfoLine(const ImageInfo& info);

// The size of the picture last examined in the image open dialog
// (LastImageWidth, LastImageHeight), which the image dialog offers to copy
// into its width and height fields. One value kept by whoever holds both
// dialogs' state, not a global.
struct LastImageSize {
  std::uint16_t width = 0;
  std::uint16_t height = 0;

  void Remember(const ImageInfo& info) {
    width = info.width;
    height = info.height;
  }
  // The image dialog offers the size only when both are known.
  bool Known() const { return width > 0 && height > 0; }
};

}  // namespace vix
