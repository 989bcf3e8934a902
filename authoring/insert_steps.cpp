#include "authoring/insert_steps.h"

#include "authoring/insertion.h"
#include "editor/document_window.h"

namespace vix {
namespace {

// Characters a step adds to a document whose selection is empty or not.
std::size_t AddedLength(const InsertStep& step, bool has_selection) {
  const std::size_t open = step.text.size() + 2, close = step.text.size() + 3;
  switch (step.kind) {
    case InsertKind::Literal:
      return step.text.size();
    case InsertKind::Wrap:
      return open + close;
    case InsertKind::Open:
      return has_selection ? open + close : open;
  }
  return 0;
}

bool Perform(DocumentWindow* doc, const InsertStep& step) {
  switch (step.kind) {
    case InsertKind::Literal:
      return step.text.empty() || InsertLiteral(doc, step.text, step.back_off);
    case InsertKind::Wrap:
      return WrapInTag(doc, step.text, step.back_off);
    case InsertKind::Open:
      return InsertOpeningTag(doc, step.text, step.back_off);
  }
  return false;
}

}  // namespace

bool PerformSteps(DocumentWindow* doc, std::span<const InsertStep> steps) {
  if (!doc) return false;
  // Only the first step can find a selection: every step leaves a bare caret.
  bool has_selection = doc->SelStart() != doc->SelEnd();
  std::size_t added = 0;
  for (const auto& step : steps) {
    added += AddedLength(step, has_selection);
    has_selection = false;
  }
  if (!RoomFor(*doc, added)) return false;
  for (const auto& step : steps)
    if (!Perform(doc, step)) return false;
  return true;
}

}  // namespace vix
