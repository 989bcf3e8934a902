#include "authoring/command_hub.h"

#include <algorithm>

#include "authoring/carried_commands.h"
#include "authoring/composed_commands.h"
#include "authoring/header_commands.h"
#include "authoring/hub_host.h"
#include "authoring/simple_tag_commands.h"
#include "editor/document_window.h"

namespace vix {
namespace {

constexpr CommandId kFirstRecentFile = 201, kLastRecentFile = 205;
constexpr CommandId kFirstHeaderKey = 611, kLastHeaderKey = 616;
// A header key with a selection becomes the wrapping command 8 below it.
constexpr CommandId kHeaderKeyToWrap = 8;

}  // namespace

CommandHub::CommandHub(HubHost& host) : host_(host) {
  Register(SimpleTagCommands());
  Register(HeaderCommands());
  Register(ComposedCommands());
  Register(CarriedCommands());
}

void CommandHub::Register(std::span<const HubCommand> commands) {
  commands_.insert(commands_.end(), commands.begin(), commands.end());
}

DocumentWindow* CommandHub::ActiveDocument() { return host_.ActiveDocument(); }

const HubCommand* CommandHub::Find(CommandId id) const {
  auto it = std::find_if(commands_.begin(), commands_.end(),
                         [id](const HubCommand& c) { return c.first <= id && id <= c.last; });
  return it == commands_.end() ? nullptr : &*it;
}

CommandId CommandHub::WithSelectionRewrite(CommandId id) {
  if (id < kFirstHeaderKey || id > kLastHeaderKey) return id;
  const DocumentWindow* doc = ActiveDocument();
  return doc && doc->SelStart() != doc->SelEnd() ? id - kHeaderKeyToWrap : id;
}

void CommandHub::Dispatch(CommandId id) {
  if (id >= kFirstRecentFile && id <= kLastRecentFile) {
    host_.OpenRecentFile(id - kFirstRecentFile + 1);
    return;
  }
  if (id == kRepeatCommand) {
    if (last_command_ == 0) return;
    id = last_command_;
  }
  const CommandId previous = last_command_;
  // The command as sent is remembered, so a repeated header key decides
  // again by the selection of its own time.
  last_command_ = id;
  id = WithSelectionRewrite(id);
  if (const HubCommand* command = Find(id)) {
    command->perform(*this, id);
  } else {
    host_.DefaultProcessing(id);
    last_command_ = previous;
  }
  if (previous == 0) host_.SetDocumentCommands(host_.DocumentCount() > 0);
}

}  // namespace vix
