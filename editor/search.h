#pragma once
#include <cstdint>
#include <string_view>

#include "dialogs/search_dialogs.h"
#include "dialogs/search_record.h"

namespace vix {

class TextView;

// Search's answer when there is no match, and its start meaning "from the
// end of the selection".
constexpr std::uint16_t kNotFound = 65535;
constexpr std::uint16_t kFromSelEnd = 65535;

enum class CaseSensitivity { Ignore, Match };

// Finds the first occurrence of `pattern` at or after `start` in the
// document of `view`, forward only, never across a line break and never
// wrapping around. A hit is selected and scrolled into view and its position
// returned; otherwise the selection stays and kNotFound is returned.
// `pattern` is characters, as the search record holds them, taken into the
// document's encoding as typing would take them (in a cp1250 document a
// character it cannot hold is sought as its numeric character reference).
// Without case sensitivity letters are compared by their small forms, in
// either encoding.
std::uint16_t Search(TextView& view, std::uint16_t start, std::u32string_view pattern,
                     CaseSensitivity sensitivity);

// One find or replace pass with the record, from the end of the selection:
// finds the next occurrence, replaces it when the record says so (asking
// first when it says that), and goes on while replace all is set.
void DoSearch(TextView& view, const SearchRecord& record);

// The commands; `active` is the view of the active document or null, in
// which case they do nothing. Find next repeats the kind of the last dialog
// used.
void FindCommand(TextView* active, SearchRecord& record);
void ReplaceCommand(TextView* active, SearchRecord& record);
void FindNextCommand(TextView* active, const SearchRecord& record);
void GoToLineCommand(TextView* active, GoToLineRecord& record);

}  // namespace vix
