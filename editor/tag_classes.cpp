/*
 * Sorts HTML tag names into the classes the tag structure tools use, and answers whether a name
 * belongs to one of three inner-tag groups. Every lookup goes through Contains, which scans a
 * fixed list linearly with SameTagName, so case is ignored for ASCII letters. ClassOfTag tries the
 * lists in kClasses order and falls back to Other.
 */
#include "editor/tag_classes.h"

#include <algorithm>
#include <array>
#include <span>

namespace vix {
namespace {

// Only the ASCII letters a to z change; every other byte, non-ASCII ones included, is compared as
// it is.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// To add a name, append it to its class; a name belongs to at most one class.
constexpr std::string_view kEmptyTags[] = {
    "IMG", "FRAME", "BR",   "HR",   "BASEFONT", "BGSOUND", "WBR",     "BASE",   "EMBED", "INPUT",
    "!",   "META",  "AREA", "LINK", "PARAM",    "COL",     "ISINDEX", "SOURCE", "TRACK"};
constexpr std::string_view kOptionalEndTags[] = {"P",     "DT",       "DD",     "LI",    "TR",
                                                 "TH",    "TD",       "OPTION", "THEAD", "TBODY",
                                                 "TFOOT", "COLGROUP", "HEAD"};
constexpr std::string_view kNoNestingTags[] = {
    "BODY",     "FRAMESET", "B",   "I",      "U",      "BLINK",      "A",    "FONT",
    "H1",       "H2",       "H3",  "H4",     "CENTER", "BLOCKQUOTE", "PRE",  "ADDRESS",
    "HTML",     "TITLE",    "H5",  "SCRIPT", "NOBR",   "TT",         "FORM", "SELECT",
    "TEXTAREA", "CAPTION",  "DFN", "EM",     "CITE",   "CODE",       "KBD",  "SAMP",
    "STRONG",   "VAR",      "MAP", "DIV",    "H6"};

struct ClassRow {
  TagClass tag_class;
  std::span<const std::string_view> names;
};
// ClassOfTag returns the first row whose list holds the name, so the row order decides any name
// listed twice.
constexpr ClassRow kClasses[] = {{TagClass::Empty, kEmptyTags},
                                 {TagClass::OptionalEnd, kOptionalEndTags},
                                 {TagClass::NoNesting, kNoNestingTags}};

constexpr std::string_view kTableInner[] = {"TR", "TD", "TH", "CAPTION"};
constexpr std::string_view kDefinitionListInner[] = {"DD", "DT"};
constexpr std::string_view kListInner[] = {"LI"};
// Indexed by InnerTagGroup.
constexpr std::array<std::span<const std::string_view>, 3> kInnerTags = {
    kTableInner, kDefinitionListInner, kListInner};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view n) { return SameTagName(n, name); });
}

}  // namespace

// Sizes are compared first, so std::equal never reads past the end of b: "br" matches "BR", but
// "BR" does not match "BRX".
bool SameTagName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

TagClass ClassOfTag(std::string_view name) {
  for (const ClassRow& row : kClasses)
    if (Contains(row.names, name)) return row.tag_class;
  return TagClass::Other;
}

bool IsInnerTag(InnerTagGroup group, std::string_view name) {
  // The enumerator's value is the index into kInnerTags, so the enum order and the array order
  // must stay the same: List is 2 and finds only "LI".
  return Contains(kInnerTags[static_cast<std::size_t>(group)], name);
}

}  // namespace vix
