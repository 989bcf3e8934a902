#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

class FileReader;

// Looks for a text in files: the letters A-Z match without regard to case,
// every other byte only itself. A file is read in blocks of kBlockSize bytes
// into one buffer kept for all files; each block is searched together with
// the last bytes of the one before, so a text across the border of two
// reads is found.
class FileTextMatcher {
 public:
  static constexpr std::size_t kBlockSize = 30000;

  // `forms`: the byte strings to look for (one text in each encoding a file
  // may hold it in); empty ones are left out.
  explicit FileTextMatcher(const std::vector<std::string>& forms);

  // True when the file holds one of the forms; a read error ends the search
  // with what was read before it.
  bool FoundIn(FileReader& file);
  // The same for bytes in memory.
  bool FoundIn(std::string_view bytes) const;

 private:
  // One form, upper-cased, and where its rarest byte stands.
  struct Form {
    std::string folded;
    std::size_t rare_at = 0;
  };

  static Form MakeForm(std::string_view bytes);
  static bool FormIn(const Form& form, const unsigned char* bytes, std::size_t size);

  std::vector<Form> forms_;
  std::size_t carry_ = 0;  // bytes of a block searched again with the next
  std::vector<char> buffer_;
};

}  // namespace vix
