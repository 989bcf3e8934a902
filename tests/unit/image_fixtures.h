#pragma once
// GIF and JPEG files built byte by byte, for the header reader's tests, its
// fuzz seeds and its benchmark. Only the bytes the headers need are real;
// picture data is filler.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace vix::test {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
inline std::string LittleEndian16(unsigned v) { return Bytes({int(v & 0xFF), int(v >> 8 & 0xFF)}); }
inline std::string BigEndian16(unsigned v) { return Bytes({int(v >> 8 & 0xFF), int(v & 0xFF)}); }

// --- GIF ---

// `data_size` bytes of filler in sub-blocks of up to 255, then the empty
// sub-block that ends the chain.
inline std::string GifSubBlocks(std::size_t data_size) {
  std::string s;
  while (data_size > 0) {
    const std::size_t n = data_size < 255 ? data_size : 255;
    s += static_cast<char>(n);
    s += std::string(n, '\x55');
    data_size -= n;
  }
  return s + '\0';
}

// Signature and logical screen: `packed` holds the global table flag (0x80)
// and the size code (bits 0-2); a global table of 2^(code+1) entries
// follows when the flag is set.
inline std::string GifHeader(const char* version, unsigned width, unsigned height, int packed) {
  std::string s = std::string("GIF") + version + LittleEndian16(width) + LittleEndian16(height) +
                  static_cast<char>(packed) + Bytes({0, 0});
  if (packed & 0x80) s += std::string(3u << ((packed & 7) + 1), '\x7F');
  return s;
}

// An image descriptor with `packed` (local table flag 0x80, size code),
// its local table, the LZW code size and `data_size` bytes of data.
inline std::string GifImage(unsigned width, unsigned height, int packed, std::size_t data_size) {
  std::string s = "," + LittleEndian16(0) + LittleEndian16(0) + LittleEndian16(width) +
                  LittleEndian16(height) + static_cast<char>(packed);
  if (packed & 0x80) s += std::string(3u << ((packed & 7) + 1), '\x7F');
  return s + '\x08' + GifSubBlocks(data_size);
}

inline std::string GifGraphicControl() { return Bytes({0x21, 0xF9, 4, 0, 10, 0, 0, 0}); }
inline std::string GifComment(std::size_t size) { return "\x21\xFE" + GifSubBlocks(size); }
inline std::string GifLooping() { return "\x21\xFF\x0BNETSCAPE2.0" + Bytes({3, 1, 0, 0, 0}); }
inline const std::string kGifTrailer = ";";

// An animation of `frames` frames, each behind a graphic control block,
// with a looping block and a comment: 16 global colours.
inline std::string AnimatedGif(unsigned width, unsigned height, int frames,
                               std::size_t frame_data = 40) {
  std::string s = GifHeader("89a", width, height, 0x83) + GifLooping() + GifComment(30);
  for (int i = 0; i < frames; ++i)
    s += GifGraphicControl() + GifImage(width, height, 0, frame_data);
  return s + kGifTrailer;
}

// --- JPEG ---

// SOI and a 16-byte JFIF APP0 segment: the first marker behind it lies at
// offset 20.
inline std::string JfifStart() {
  return Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}) + std::string("JFIF", 4) +
         Bytes({0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
}

// A segment: marker, big-endian length (counting itself), payload.
inline std::string JpegSegment(int marker, const std::string& payload) {
  return Bytes({0xFF, marker}) + BigEndian16(static_cast<unsigned>(payload.size() + 2)) + payload;
}

// A quantisation segment holding the given tables (64 bytes each).
inline std::string JpegQuantisation(std::initializer_list<int> tables) {
  std::string payload;
  for (int t : tables) payload += static_cast<char>(t) + std::string(64, '\x10');
  return JpegSegment(0xDB, payload);
}

// A frame header: `marker` 0xC0 baseline, 0xC1 extended, 0xC2 progressive.
inline std::string JpegFrame(int marker, unsigned width, unsigned height, int components,
                             int precision = 8) {
  std::string payload = static_cast<char>(precision) + BigEndian16(height) + BigEndian16(width) +
                        static_cast<char>(components);
  for (int c = 1; c <= components; ++c) payload += Bytes({c, 0x11, c == 1 ? 0 : 1});
  return JpegSegment(marker, payload);
}

// A scan header, `data_size` bytes of entropy-coded filler and EOI.
inline std::string JpegScanToEnd(std::size_t data_size) {
  return JpegSegment(0xDA, Bytes({1, 1, 0, 0, 63, 0})) + std::string(data_size, '\x2A') +
         Bytes({0xFF, 0xD9});
}

// A colour (3 components) or grey baseline JFIF file with its tables
// first, as encoders write it.
inline std::string BaselineJpeg(unsigned width, unsigned height, int components,
                                std::size_t data_size = 100) {
  const std::string tables =
      components == 3 ? JpegQuantisation({0}) + JpegQuantisation({1}) : JpegQuantisation({0});
  return JfifStart() + tables + JpegFrame(0xC0, width, height, components) +
         JpegScanToEnd(data_size);
}

}  // namespace vix::test
