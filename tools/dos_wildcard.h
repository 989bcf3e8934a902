#pragma once
#include <string_view>

namespace vix {

// True when `text` holds `*` or `?`.
bool HasWildcard(std::string_view text);

// Matches a file name against a pattern with the DOS rules, on long names:
// `*` any run of characters, `?` one character, letters without regard to
// case. A pattern with a full stop matches the name part and the extension
// (behind the last full stop, empty when the name has none) each on its
// own, so "*.*" matches every name; a pattern without one matches the whole
// name. An extension longer than three characters also matches as its first
// three, as the short names of long files did: "*.htm" matches "a.html".
bool MatchesDosPattern(std::string_view name, std::string_view pattern);

// The order of names in the file dialogs' lists: letters without regard to
// case, names that differ only in case by their bytes.
bool ListsBefore(std::string_view a, std::string_view b);

}  // namespace vix
