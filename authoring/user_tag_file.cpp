#include "authoring/user_tag_file.h"

#include <optional>

#include "editor/codepage.h"

namespace vix {
namespace {

// The lines of the file as read: cut to kTagFileLineLength characters, NUL
// bytes dropped, without their line ends. A line break at the very end
// makes no empty last line.
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // characters (or nothing) since the last line end
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      continue;
    }
    open = true;
    if (c != '\0' && line.size() < kTagFileLineLength) line += c;
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line up to its first ";", without leading and trailing blanks.
std::string_view WithoutComment(std::string_view line) {
  line = line.substr(0, line.find(';'));
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The menu name of a header line "[name]...", or nothing for any other line
// and for a name with a ";" in it.
std::optional<std::string> HeaderName(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::string_view name = line.substr(1, line.find(']') - 1);
  if (name.find(';') != std::string_view::npos) return std::nullopt;
  return std::string(name);
}

// Line 2 as a tag name: upper case, beginning with a letter, cut.
std::optional<std::string> TagName(std::string_view line) {
  std::string name(WithoutComment(line));
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (name.empty() || name.front() < 'A' || name.front() > 'Z') return std::nullopt;
  return name.substr(0, kTagNameLength);
}

// Hands out the lines of one entry: a line that begins with "[" belongs to
// the next entry and is left where it is.
class EntryLines {
 public:
  EntryLines(const std::vector<std::string>& lines, std::size_t& next)
      : lines_(lines), next_(next) {}
  std::optional<std::string_view> Next() {
    if (next_ >= lines_.size() || lines_[next_].starts_with('[')) return std::nullopt;
    return lines_[next_++];
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t& next_;
};

UserTag ReadEntry(std::string menu_name, EntryLines parts, const ClockTime& now) {
  UserTag tag{.menu_name = std::move(menu_name)};
  const std::optional<std::string_view> second = parts.Next();
  if (!second) return tag;
  if (std::optional<std::string> name = TagName(*second)) {
    tag.tag_name = std::move(*name);
    if (const auto parameters = parts.Next())
      tag.parameters = std::string(WithoutComment(*parameters).substr(0, kTagParametersLength));
  }
  if (const auto text = parts.Next())
    tag.text = ExpandTagMacros(*text, now).substr(0, kTagTextLength);
  return tag;
}

struct TagMacro {
  std::string_view name;  // after the "^"
  std::string (*value)(const ClockTime& now);
};

// To add a macro, add a row; names are matched in upper case only.
constexpr TagMacro kTagMacros[] = {
    {"DATUM",
     [](const ClockTime& t) {
       return std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year);
     }},
    {"CAS",
     [](const ClockTime& t) {
       return std::to_string(t.hour) + (t.minute < 10 ? ":0" : ":") + std::to_string(t.minute);
     }},
    {"VIX", [](const ClockTime&) { return std::string("Vix HTML Editor vs 6.1"); }},
    {"COPY", [](const ClockTime& t) { return "Copyright (c) " + std::to_string(t.year); }},
};

// The template's texts in the source's UTF-8 (every character has a cp1250
// form): its description of the format, then the examples.
constexpr std::string_view kTemplateHead =
    "; Formát souboru s uživatelem definovanými tagy:\r\n"
    "; - každý tag se skládá ze čtyř částí\r\n"
    ";    1) název v menu (je uzavřen hranatými závorkami)\r\n"
    ";    2) název tagu bez závorek (např. A) (jen pro párové tagy)\r\n"
    ";    3) doplnění parametrů do tagu (má smysl jen tehdy,\r\n"
    ";       když je ad 2) definován, jinak se vypouští)\r\n"
    ";    4) prostý text pro vložení mezi tagy\r\n"
    "; - části 2-4 jsou nepovinné, pokud ale vše zůstane prázdné,\r\n"
    ";   nemá tag smysl\r\n"
    "; - středník znamená komentář, vše za ním se ignoruje\r\n"
    "; - lze používat makra ^DATUM, ^CAS, ^VIX, ^COPY\r\n"
    "; - pokud je ad 2) prázdný, ad 3) se nepoužívá\r\n"
    "; \r\n"
    "; Následuje příklad pro odkaz na stránku s novou verzí Vix\r\n"
    "; \r\n";
constexpr std::string_view kTemplateTail =
    "[Copyright]             ; další příklad - jak vytvořit copyright\r\n"
    "                        ; tento řádek je prázdný - ad 3) se nepoužije\r\n"
    "^COPY\r\n"
    "[Poslední aktualizace]  ; vloží datum a čas posl. aktualizace\r\n"
    "CENTER                  ; vycentruj\r\n"
    "                        ; bez parametrů tagu\r\n"
    "Poslední aktualizace: ^DATUM; ^CAS\r\n"
    "\r\n"
    "; Pokud máte náměty na vylepšení práce s uživatelem\r\n"
    ";  ...definovanými tagy, autor se je rád dozví";

// The first example links the program's page about new versions.
std::string NewVersionExample() {
  return "[Vix (nová verze)]      ; tohle je název pro menu\r\n"
         "A           ; tohle je tag A a za ním doplněk a text\r\n"
         "HREF=\"" +
         std::string(kNewVersionAddress) + "\"\r\nNová verze Vix\r\n";
}

}  // namespace

std::vector<UserTag> ParseUserTags(std::string_view cp1250, const ClockTime& now) {
  const std::vector<std::string> lines = SplitLines(cp1250);
  std::vector<UserTag> tags;
  std::size_t next = 0;
  while (next < lines.size() && tags.size() < kMaxUserTags) {
    std::optional<std::string> name = HeaderName(lines[next++]);
    // A header needs a line after it.
    if (name && next < lines.size())
      tags.push_back(ReadEntry(std::move(*name), EntryLines(lines, next), now));
  }
  return tags;
}

std::string ExpandTagMacros(std::string_view line, const ClockTime& now) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const TagMacro* found = nullptr;
    if (line[i] == '^')
      for (const TagMacro& macro : kTagMacros)
        if (line.substr(i + 1).starts_with(macro.name)) found = &macro;
    if (!found) {
      out += line[i];
      continue;
    }
    out += found->value(now);
    i += found->name.size();
  }
  return out;
}

std::string UserTagTemplate() {
  const std::string utf8 =
      std::string(kTemplateHead) + NewVersionExample() + std::string(kTemplateTail);
  return Utf8ToCp1250(utf8).value_or(std::string());
}

}  // namespace vix
