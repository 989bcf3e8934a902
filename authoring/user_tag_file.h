#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_types.h"

namespace vix {

// The user tag file: entries of up to four lines, all texts cp1250.
//
//   [menu name]   ; the rest of a header line is ignored
//   TAG           ; optional: a tag name (comment and blanks removed)
//   params        ; only after a tag name: added into the opening tag
//   text          ; taken as it stands, macros expanded
//
// Any other line outside an entry (comments, blank lines) is skipped. A line
// of lines 2-4 that begins with "[" starts the next entry instead.

constexpr std::size_t kMaxUserTags = 100;
constexpr std::size_t kTagNameLength = 11;
constexpr std::size_t kTagParametersLength = 99;
constexpr std::size_t kTagTextLength = 99;
// Characters of a line that are read; the rest of a longer line is dropped.
constexpr std::size_t kTagFileLineLength = 255;

// One entry of the file: what its menu item says and what it inserts.
struct UserTag {
  std::string menu_name;
  std::string tag_name;    // upper case, empty: only the text is inserted
  std::string parameters;  // only with a tag name
  std::string text;        // macros already expanded

  bool operator==(const UserTag&) const = default;
};

// The entries of a tag file's cp1250 bytes, at most kMaxUserTags. Lines end
// at CR LF, LF or a lone CR; NUL bytes are dropped, as a document load drops
// them. A header on the file's last line is no entry.
std::vector<UserTag> ParseUserTags(std::string_view cp1250, const ClockTime& now);

// The text line's macros ^DATUM, ^CAS, ^VIX and ^COPY replaced by their
// values at `now`, scanning once from the left; a "^" before anything else
// stays as it is.
std::string ExpandTagMacros(std::string_view line, const ClockTime& now);

// The commented template that a new tag file gets: cp1250, CR LF, no line
// break after its last line.
std::string UserTagTemplate();

// The web page about new versions that the template's first example links.
inline constexpr std::string_view kNewVersionAddress = "http://www.vix.cz/nova-verze.htm";

}  // namespace vix
