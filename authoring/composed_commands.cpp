#include "authoring/composed_commands.h"

#include <string_view>

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "authoring/insert_steps.h"
#include "authoring/insertion.h"
#include "dialogs/align_dialog.h"
#include "editor/document_window.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

constexpr std::string_view kCommentStart = "<!-- ", kCommentEnd = " -->";

// Without a selection an empty comment with the caret inside; with one, the
// selection is commented out and the caret ends after the comment.
void Comment(CommandHub& hub, CommandId) {
  DocumentWindow* doc = hub.ActiveDocument();
  if (!doc) return;
  const std::uint16_t s = doc->SelStart(), e = doc->SelEnd();
  if (s == e) {
    InsertLiteral(doc, "<!--  -->", 4);
    return;
  }
  // Both halves or neither: a lone "<!--" would hide the rest of the page.
  if (!RoomFor(*doc, kCommentStart.size() + kCommentEnd.size())) return;
  InsertLiteral(doc, kCommentStart, 0);
  const auto end = static_cast<std::uint16_t>(e + kCommentStart.size());
  doc->SetSelection(end, end);
  InsertLiteral(doc, kCommentEnd, 0);
}

std::string_view AlignmentText(const AlignParams& params) {
  if (params.center) return " align=center";
  if (params.right) return " align=right";
  return " align=left";
}

// The chosen alignment goes into the opening tag and the caret steps past
// its ">". Cancel inserts nothing.
void InsertAligned(CommandHub& hub, const InsertStep& tag) {
  DocumentWindow* doc = hub.ActiveDocument();
  if (!doc) return;
  AlignParams params;
  if (!EditAlign(hub.host().platform(), params)) return;
  const InsertStep steps[] = {tag, Lit(AlignmentText(params))};
  if (PerformSteps(doc, steps)) StepCaretRight(doc);
}

void AlignedParagraph(CommandHub& hub, CommandId) { InsertAligned(hub, Open("P", 1)); }
void AlignedBlock(CommandHub& hub, CommandId) { InsertAligned(hub, Wrap("DIV", 1)); }

const HubCommand kComposedCommands[] = {
    {cmd::kComment, cmd::kComment, &Comment},
    {cmd::kAlignedParagraph, cmd::kAlignedParagraph, &AlignedParagraph},
    {cmd::kAlignedBlock, cmd::kAlignedBlock, &AlignedBlock},
};

}  // namespace

std::span<const HubCommand> ComposedCommands() { return kComposedCommands; }

}  // namespace vix
