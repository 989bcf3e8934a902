/*
 * Supplies the hub's two form-field commands. One opens the form input dialog and inserts the
 * INPUT tag that TextInputTag builds. The other turns the selected lines into a SELECT list, or
 * inserts an empty list when it cannot.
 */
#include "authoring/form_commands.h"

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "authoring/insertion.h"
#include "authoring/line_walk.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

constexpr LineListFrame kSelectFrame = {"<SELECT NAME=\"menu_\">\r\n", "</SELECT>\r\n"};
// The empty list: the caret after "<OPTION> " on its middle line.
constexpr std::string_view kEmptySelect = "<SELECT NAME=\"menu_\">\r\n <OPTION> \r\n</SELECT>";
// "\r\n</SELECT>" is 11 characters, so backing off 11 leaves the caret just after "<OPTION> ".
constexpr std::uint8_t kEmptySelectBackOff = 11;

// A blank selected line gets no prefix; every other line becomes an option.
std::string_view OptionPrefix(DocTextView line) { return IsBlankLine(line) ? "" : " <OPTION>"; }

// The record starts cleared on every run, so nothing of the last input
// carries over.
void TextInput(CommandHub& hub, CommandId) {
  DocumentWindow* doc = hub.ActiveDocument();
  if (!doc) return;
  FormInputParams params;
  if (!EditFormInput(hub.host().platform(), params)) return;
  InsertLiteral(doc, TextInputTag(params), 0);
}

void SelectionList(CommandHub& hub, CommandId) {
  DocumentWindow* doc = hub.ActiveDocument();
  // The empty list goes in only when ListFromSelectedLines returns false.
  if (!doc || ListFromSelectedLines(*doc, kSelectFrame, &OptionPrefix)) return;
  InsertLiteral(doc, kEmptySelect, kEmptySelectBackOff);
}

const HubCommand kFormCommands[] = {
    {cmd::kInputText, cmd::kInputText, &TextInput},
    {cmd::kSelect, cmd::kSelect, &SelectionList},
};

}  // namespace

std::span<const HubCommand> FormCommands() { return kFormCommands; }

std::string TextInputTag(const FormInputParams& params) {
  std::string tag = "<INPUT TYPE=\"text\" NAME=\"" + params.name + "\"";
  // SIZE and MAXLENGTH are written only for positive values. For example, name "q", width 20 and
  // the rest empty gives <INPUT TYPE="text" NAME="q" SIZE=20>.
  if (params.width > 0) tag += " SIZE=" + std::to_string(params.width);
  if (params.max_length > 0) tag += " MAXLENGTH=" + std::to_string(params.max_length);
  if (!params.value.empty()) tag += " VALUE=\"" + params.value + "\"";
  if (!params.help.empty())
    tag += "\r\n   onFocus=\"self.status='" + params.help + "';return true\"";
  return tag + ">";
}

}  // namespace vix
