#pragma once
#include <string>
#include <string_view>

namespace vix {

// Turns HTML source into plain text one document line at a time: tags are
// dropped (also when they run over several lines, whose text then joins
// one output line), a few character entities are decoded into characters,
// and every run of lines without output becomes one empty line. Output lines
// end in CR LF. Input and output are document characters.
class PlainTextConverter {
 public:
  explicit PlainTextConverter(std::u32string& out) : out_(out) {}

  // `line` is one document line without its line break.
  void AddLine(std::u32string_view line);

 private:
  // Writes the entity or the "&" starting at `amp`; returns where the walk
  // goes on.
  std::size_t WriteEntity(std::u32string_view line, std::size_t amp);
  void EndOutputLine();

  std::u32string& out_;
  bool in_tag_ = false;
  bool line_has_output_ = false;
  bool last_output_line_empty_ = true;  // so leading empty lines vanish
};

}  // namespace vix
