#include "editor/codepage.h"

#include <array>

#include "editor/document_characters.h"
#include "editor/text_encoding.h"
#include "editor/utf8.h"

namespace vix {
namespace {

// Code points of the cp1250 bytes 0x80-0xFF. The five bytes the code page
// leaves undefined map to the C1 control of the same number, so that every
// byte survives a round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every cp1250 character lies below this code point (the highest is U+2122).
constexpr char32_t kReverseLimit = 0x2123;

// Code point -> cp1250 byte for the high half, 0 where a code point has none.
// Built once at compile time so that encoding a document is one lookup per
// character.
constexpr std::array<unsigned char, kReverseLimit> MakeReverseTable() {
  std::array<unsigned char, kReverseLimit> table{};
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    table[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
  return table;
}

constexpr std::array<unsigned char, kReverseLimit> kReverseTable = MakeReverseTable();

}  // namespace

char32_t Cp1250ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kHighHalf[byte - 0x80]; }

std::optional<unsigned char> UnicodeToCp1250(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  if (cp >= kReverseLimit || kReverseTable[cp] == 0) return std::nullopt;
  return kReverseTable[cp];
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  out.reserve(cp1250.size() + cp1250.size() / 8);
  for (char c : cp1250) AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    auto cp = DecodeUtf8(utf8, pos);
    if (!cp) return std::nullopt;
    auto byte = UnicodeToCp1250(*cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string Utf8ToCp1250WithReferences(std::string_view utf8) {
  return EncodeText(ToDocumentCharacters(utf8, TextEncoding::Cp1250), DocumentEncoding{});
}

}  // namespace vix
