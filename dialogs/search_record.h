#pragma once
#include <cstddef>
#include <string>

namespace vix {

// The one set of find and replace values of the program, edited by the find
// and replace dialogs and used by find next. Texts are characters, as
// document text is, because they are searched in documents of either
// encoding; each document takes them in its own encoding.
struct SearchRecord {
  std::u32string search_text;  // at most kSearchTextMaxLength characters
  bool case_sensitive = false;
  std::u32string replace_text;  // at most kSearchTextMaxLength characters
  bool replace_all = false;
  bool prompt_on_replace = false;
  bool is_replace = false;  // the last dialog used was the replace dialog
};

constexpr std::size_t kSearchTextMaxLength = 80;

}  // namespace vix
