#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace vix {

class DocumentWindow;

// Which insertion primitive a step uses.
enum class InsertKind { Literal, Wrap, Open };

// One insertion of a composed command: a literal text, or a tag name to wrap
// or open, with the back-off of the primitive. A literal with an empty text
// inserts nothing.
struct InsertStep {
  InsertKind kind = InsertKind::Literal;
  std::string_view text;
  std::uint8_t back_off = 0;
};

constexpr InsertStep Lit(std::string_view text, std::uint8_t back_off = 0) {
  return {InsertKind::Literal, text, back_off};
}
constexpr InsertStep Wrap(std::string_view tag, std::uint8_t back_off = 0) {
  return {InsertKind::Wrap, tag, back_off};
}
constexpr InsertStep Open(std::string_view tag, std::uint8_t back_off = 0) {
  return {InsertKind::Open, tag, back_off};
}

// Performs the steps in order, each at the caret the previous one left. The
// steps are refused together (one beep, nothing changed, false) when all of
// them would not fit the document; without a document nothing happens.
bool PerformSteps(DocumentWindow* doc, std::span<const InsertStep> steps);

}  // namespace vix
