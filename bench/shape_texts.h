#pragma once
#include <cstddef>
#include <string>

namespace vix::bench {

// Markup of every kind the colouring knows, `line_length` characters a
// line, up to `size` characters.
inline std::string TagText(std::size_t size, std::size_t line_length) {
  const std::string piece =
      "<TD align=center width=95%><A HREF=\"page.htm\">text</A><!-- note --><FONT color=#ff0080>";
  std::string line;
  while (line.size() < line_length) line += piece;
  line.resize(line_length);
  std::string text;
  while (text.size() < size) text += line + "\r\n";
  text.resize(size);
  return text;
}

// Empty lines up to `size` characters: the document where line arithmetic
// costs most.
inline std::string EmptyLines(std::size_t size) {
  std::string text;
  while (text.size() + 2 <= size) text += "\r\n";
  return text;
}

// An ordinary page: paragraphs of prose of 70-odd characters a line, a
// few tags among them, up to `size` bytes of UTF-8.
inline std::string PageText(std::size_t size) {
  const std::string paragraph =
      "<P>Na kraji lesa stála malá chaloupka a v ní bydlel starý uhlíř se\r\n"
      "svou ženou. Každé ráno chodil do lesa a večer se vracel s <B>plným</B>\r\n"
      "košem dřeva, které prodával ve městě na trhu za pár krejcarů.</P>\r\n"
      "\r\n";
  std::string text;
  while (text.size() < size) text += paragraph;
  text.resize(size);
  return text;
}

}  // namespace vix::bench
