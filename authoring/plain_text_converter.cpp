#include "authoring/plain_text_converter.h"

namespace vix {
namespace {

struct Entity {
  std::string_view name;  // lower case; compared without regard to case
  std::u32string_view text;
};

// Entities the export decodes; any other stays as written. To extend, add a
// row (names of at most kMaxEntityName characters).
constexpr Entity kEntities[] = {
    {"gt", U">"},     {"lt", U"<"},   {"amp", U"&"},    {"quot", U"\""},
    {"reg", U"reg."}, {"nbsp", U" "}, {"copy", U"(c)"},
};
constexpr std::size_t kMaxEntityName = 8;

bool EqualsIgnoringAsciiCase(std::u32string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char32_t c = a[i];
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c != static_cast<unsigned char>(lower[i])) return false;
  }
  return true;
}

const Entity* FindEntity(std::u32string_view name) {
  for (const Entity& e : kEntities)
    if (EqualsIgnoringAsciiCase(name, e.name)) return &e;
  return nullptr;
}

}  // namespace

void PlainTextConverter::AddLine(std::u32string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char32_t c = line[i];
    if (in_tag_) {
      in_tag_ = c != '>';
      ++i;
    } else if (c == '<') {
      in_tag_ = true;
      ++i;
    } else if (c == '&') {
      i = WriteEntity(line, i);
      line_has_output_ = true;
    } else {
      out_ += c;
      line_has_output_ = true;
      ++i;
    }
  }
  // A tag still open at the line end joins this line's text with the next.
  if (!in_tag_) EndOutputLine();
}

std::size_t PlainTextConverter::WriteEntity(std::u32string_view line, std::size_t amp) {
  const std::size_t name_start = amp + 1;
  std::size_t end = name_start;
  while (end < line.size() && end - name_start < kMaxEntityName && line[end] != ';' &&
         line[end] != '>')
    ++end;
  if (end < line.size() && line[end] == ';') {
    if (const Entity* e = FindEntity(line.substr(name_start, end - name_start))) {
      out_ += e->text;
      return end + 1;
    }
  }
  out_ += U'&';
  return name_start;
}

void PlainTextConverter::EndOutputLine() {
  if (line_has_output_) {
    out_ += U"\r\n";
    last_output_line_empty_ = false;
  } else if (!last_output_line_empty_) {
    out_ += U"\r\n";
    last_output_line_empty_ = true;
  }
  line_has_output_ = false;
}

}  // namespace vix
