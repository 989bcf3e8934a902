/*
 * Finds the help context for the letter word at the caret. The document overload cuts out the
 * caret's line and column. The text overload widens the column to a whole word, uppercases it and
 * looks it up in a fixed table, falling back to the contents topic.
 */
#include "app/tag_help.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vix {
namespace {

constexpr int kContentsTopic = 299;
constexpr std::size_t kLineLimit = 499;

struct TopicRow {
  std::string_view word;
  int context;
};

// Several words share one context, as TABLE, TR, TH and TD all give 308.
constexpr auto kTopics = std::to_array<TopicRow>({
    {"IMG", 300},  {"SRC", 300},  {"BR", 301},   {"P", 302},    {"HR", 303},       {"A", 304},
    {"HREF", 304}, {"NAME", 304}, {"FONT", 305}, {"OL", 306},   {"UL", 307},       {"TABLE", 308},
    {"TR", 308},   {"TH", 308},   {"TD", 308},   {"BODY", 309}, {"FRAMESET", 310}, {"FRAME", 310},
    {"LI", 311},   {"DL", 312},   {"DT", 312},   {"DD", 312},   {"MAP", 313},      {"AREA", 313},
});

// Only the plain letters make a word: digits and accented letters end it.
bool IsWordLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// This is called only on letters already accepted by IsWordLetter, so only a-z is shifted.
char ToUpper(char32_t c) { return static_cast<char>(c >= U'a' ? c - U'a' + U'A' : c); }

}  // namespace

int TagHelpContext(DocTextView line, std::size_t column) {
  line = line.substr(0, kLineLimit);
  // In "<BR>" a caret at column 3 stands on '>', so the column steps back to the 'R'.
  if (column > 0 && (column >= line.size() || !IsWordLetter(line[column]))) --column;
  if (column >= line.size() || !IsWordLetter(line[column])) return kContentsTopic;
  std::size_t start = column, end = column;
  while (start > 0 && IsWordLetter(line[start - 1])) --start;
  while (end < line.size() && IsWordLetter(line[end])) ++end;
  std::string word;
  for (std::size_t i = start; i < end; ++i) word += ToUpper(line[i]);
  const auto* row = std::ranges::find(kTopics, word, &TopicRow::word);
  return row == kTopics.end() ? kContentsTopic : row->context;
}

int TagHelpContext(const DocumentWindow& doc) {
  const std::uint16_t line = doc.GetLineFromPos(doc.SelStart());
  const std::uint16_t start = doc.GetLineStart(line);
  const DocTextView text(doc.Characters());
  return TagHelpContext(text.substr(start, doc.GetLineLength(line)), doc.SelStart() - start);
}

}  // namespace vix
