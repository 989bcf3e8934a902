/*
 * A table of commands routed through the hub. Each entry is a single-id range bound to a small
 * adapter template: document commands act only when a document is active, save-as picks a line-end
 * style, and help passes a fixed context number.
 */
#include "authoring/carried_commands.h"

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "editor/document_window.h"

namespace vix {
namespace {

constexpr int kHelpContents = 299, kHelpQuestions = 401, kHelpJavaScript = 403;

// A command on the active document; nothing without one.
template <void (HubHost::*Action)(DocumentWindow&)>
void OnDocument(CommandHub& hub, CommandId) {
  // With no active document the command does nothing at all.
  if (DocumentWindow* doc = hub.ActiveDocument()) (hub.host().*Action)(*doc);
}

template <LineEndStyle Style>
void SaveAs(CommandHub& hub, CommandId) {
  if (DocumentWindow* doc = hub.ActiveDocument()) hub.host().SaveAs(*doc, Style);
}

template <int Context>
void Help(CommandHub& hub, CommandId) {
  hub.host().ShowHelp(Context);
}

// Each entry covers one id (first equals last). The hub searches its ranges in registration order.
const HubCommand kCarriedCommands[] = {
    {24326, 24326, &OnDocument<&HubHost::Find>},
    {24327, 24327, &OnDocument<&HubHost::Replace>},
    {24328, 24328, &OnDocument<&HubHost::FindNext>},
    {24333, 24333, &OnDocument<&HubHost::Save>},
    {24334, 24334, &SaveAs<LineEndStyle::Dos>},
    {534, 534, &SaveAs<LineEndStyle::Unix>},
    {106, 106, &OnDocument<&HubHost::ToggleLineEndStyle>},
    {109, 109, &Help<kHelpContents>},
    {118, 118, &Help<kHelpQuestions>},
    {736, 736, &Help<kHelpJavaScript>},
};

}  // namespace

std::span<const HubCommand> CarriedCommands() { return kCarriedCommands; }

}  // namespace vix
