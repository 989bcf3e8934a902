#include "authoring/list_commands.h"

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "authoring/insertion.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

// Back-off of every empty list: the caret after the blank of its middle line.
constexpr std::uint8_t kSkeletonBackOff = 7;

// The type attributes by bullet and by numbering, in the order of their enums.
constexpr const char* kBulletTypes[] = {"", "type=circle", "type=square"};
constexpr const char* kNumberingTypes[] = {"", "type=A", "type=a", "type=I", "type=i"};

// Deeper than any line: the next indented line is no continuation.
constexpr int kNoIndentation = 999;

// Where a definition list stands after the lines so far.
struct DefinitionListState {
  bool term_seen = false;
  bool definition_open = false;
  int previous_indentation = kNoIndentation;
};

std::string_view DefinitionPrefix(DefinitionListState& state, DocTextView line) {
  if (IsBlankLine(line)) {
    state.definition_open = false;
    state.previous_indentation = kNoIndentation;
    return "<P>";
  }
  const int indentation = Indentation(line);
  if (indentation == 0) {
    state.term_seen = true;
    state.definition_open = false;
    return " <DT>";
  }
  if (state.term_seen) {
    // Further lines of an open definition continue it.
    const bool opens = !state.definition_open;
    state.definition_open = true;
    return opens ? "  <DD>" : "";
  }
  if (indentation > state.previous_indentation) return "     ";
  state.previous_indentation = indentation;
  return " <DD>";
}

std::string_view ItemPrefix(DocTextView line) { return IsBlankLine(line) ? "<P>" : " <LI>"; }

// A list of `tag` with `attributes`: from the selected lines, or empty.
void InsertList(DocumentWindow& doc, std::string_view tag, std::string_view attributes,
                const LinePrefix& prefix) {
  const std::string name(tag);
  const std::string opening =
      "<" + name + (attributes.empty() ? "" : " ") + std::string(attributes) + ">\r\n";
  const std::string closing = "</" + name + ">\r\n";
  if (ListFromSelectedLines(doc, {opening, closing}, prefix)) return;
  InsertLiteral(&doc, opening + " \r\n</" + name + ">", kSkeletonBackOff);
}

void DefinitionList(CommandHub& hub, CommandId) {
  if (DocumentWindow* doc = hub.ActiveDocument())
    InsertList(*doc, "DL", "", DefinitionListPrefix());
}

void BulletList(CommandHub& hub, CommandId) {
  DocumentWindow* doc = hub.ActiveDocument();
  if (!doc) return;
  BulletListParams params;
  if (!EditBulletList(hub.host().platform(), params)) return;
  InsertList(*doc, "UL", BulletListAttributes(params), &ItemPrefix);
}

void NumberedList(CommandHub& hub, CommandId) {
  DocumentWindow* doc = hub.ActiveDocument();
  if (!doc) return;
  NumberedListParams params;
  if (!EditNumberedList(hub.host().platform(), params)) return;
  InsertList(*doc, "OL", NumberedListAttributes(params), &ItemPrefix);
}

const HubCommand kListCommands[] = {
    {cmd::kDefinitionList, cmd::kDefinitionList, &DefinitionList},
    {cmd::kUnorderedList, cmd::kUnorderedList, &BulletList},
    {cmd::kOrderedList, cmd::kOrderedList, &NumberedList},
};

}  // namespace

std::span<const HubCommand> ListCommands() { return kListCommands; }

LinePrefix DefinitionListPrefix() {
  return [state = DefinitionListState{}](DocTextView line) mutable {
    return DefinitionPrefix(state, line);
  };
}

std::string BulletListAttributes(const BulletListParams& params) {
  return kBulletTypes[static_cast<std::size_t>(params.bullet)];
}

std::string NumberedListAttributes(const NumberedListParams& params) {
  std::string attributes = kNumberingTypes[static_cast<std::size_t>(params.numbering)];
  if (params.start > 1)
    attributes += (attributes.empty() ? "start=" : " start=") + std::to_string(params.start);
  return attributes;
}

}  // namespace vix
