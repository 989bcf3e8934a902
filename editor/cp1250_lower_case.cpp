#include "editor/cp1250_lower_case.h"

#include <array>

namespace vix {
namespace {

struct CasePair {
  unsigned char upper, lower;
};

// Capitals outside A-Z and their small letters in cp1250. To extend, add a
// pair; bytes not listed are not letters with a case.
constexpr CasePair kAccentedPairs[] = {
    {0x8A, 0x9A},  // Š š
    {0x8C, 0x9C},  // Ś ś
    {0x8D, 0x9D},  // Ť ť
    {0x8E, 0x9E},  // Ž ž
    {0x8F, 0x9F},  // Ź ź
    {0xA3, 0xB3},  // Ł ł
    {0xA5, 0xB9},  // Ą ą
    {0xAA, 0xBA},  // Ş ş
    {0xAF, 0xBF},  // Ż ż
    {0xBC, 0xBE},  // Ľ ľ
    {0xC0, 0xE0},  // Ŕ ŕ
    {0xC1, 0xE1},  // Á á
    {0xC2, 0xE2},  // Â â
    {0xC3, 0xE3},  // Ă ă
    {0xC4, 0xE4},  // Ä ä
    {0xC5, 0xE5},  // Ĺ ĺ
    {0xC6, 0xE6},  // Ć ć
    {0xC7, 0xE7},  // Ç ç
    {0xC8, 0xE8},  // Č č
    {0xC9, 0xE9},  // É é
    {0xCA, 0xEA},  // Ę ę
    {0xCB, 0xEB},  // Ë ë
    {0xCC, 0xEC},  // Ě ě
    {0xCD, 0xED},  // Í í
    {0xCE, 0xEE},  // Î î
    {0xCF, 0xEF},  // Ď ď
    {0xD0, 0xF0},  // Đ đ
    {0xD1, 0xF1},  // Ń ń
    {0xD2, 0xF2},  // Ň ň
    {0xD3, 0xF3},  // Ó ó
    {0xD4, 0xF4},  // Ô ô
    {0xD5, 0xF5},  // Ő ő
    {0xD6, 0xF6},  // Ö ö
    {0xD8, 0xF8},  // Ř ř
    {0xD9, 0xF9},  // Ů ů
    {0xDA, 0xFA},  // Ú ú
    {0xDB, 0xFB},  // Ű ű
    {0xDC, 0xFC},  // Ü ü
    {0xDD, 0xFD},  // Ý ý
    {0xDE, 0xFE},  // Ţ ţ
};

constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c - 'A' + 'a');
  for (const CasePair& p : kAccentedPairs) table[p.upper] = p.lower;
  return table;
}

constexpr std::array<unsigned char, 256> kLowerTable = MakeLowerTable();

}  // namespace

unsigned char LowerCp1250(unsigned char c) { return kLowerTable[c]; }

std::string LowerCp1250(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(kLowerTable[static_cast<unsigned char>(c)]);
  return lower;
}

}  // namespace vix
