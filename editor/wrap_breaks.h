#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

// Where automatic wrapping breaks lines: the positions, in `text` as given
// and in increasing order, of the blanks before which a CR LF goes in.
// Lines from the one holding `from` up to the one holding `caret` are
// looked at; a line longer than `width` breaks before its last blank at or
// left of column `width` (not before column 2), and a line without such a
// blank stops the wrapping. At most `max_breaks` are found.
// For document characters and for a dialog field's cp1250 text alike.
std::vector<std::size_t> FindWrapBreaks(std::string_view text, std::size_t from, std::size_t caret,
                                        std::size_t width, std::size_t max_breaks = SIZE_MAX);
std::vector<std::size_t> FindWrapBreaks(std::u32string_view text, std::size_t from,
                                        std::size_t caret, std::size_t width,
                                        std::size_t max_breaks = SIZE_MAX);

// The columns of a dialog text field when it wraps.
constexpr std::size_t kEditFieldWrapColumns = 60;

// Wrapping of a dialog text field after a typed character or a paste:
// breaks inserted as CR LF, the caret moved with the text. Only breaks
// that keep the text within `capacity` characters are made.
void WrapEditField(std::string& text, std::size_t& caret, std::size_t capacity);

}  // namespace vix
