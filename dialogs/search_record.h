#pragma once
#include <cstddef>
#include <string>

namespace vix {

// The one set of find and replace values of the program, edited by the find
// and replace dialogs and used by find next. Texts are cp1250, because they
// are searched in documents.
struct SearchRecord {
  std::string search_text;  // at most kSearchTextMaxLength characters
  bool case_sensitive = false;
  std::string replace_text;  // at most kSearchTextMaxLength characters
  bool replace_all = false;
  bool prompt_on_replace = false;
  bool is_replace = false;  // the last dialog used was the replace dialog
};

constexpr std::size_t kSearchTextMaxLength = 80;

}  // namespace vix
