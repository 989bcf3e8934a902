/*
 * Dispatches commands by searching the registered id ranges in order, performing the first match
 * or handing the id to the host's default processing. It remembers the last dispatched command for
 * the repeat command. When a command is passed on or not found, it restores the previous last
 * command. While a selection exists, header keys are rewritten to their wrapping counterparts
 * before the search.
 */
#include "authoring/command_hub.h"

#include <algorithm>

#include "authoring/composed_commands.h"
#include "authoring/form_commands.h"
#include "authoring/header_commands.h"
#include "authoring/hub_host.h"
#include "authoring/list_commands.h"
#include "authoring/simple_tag_commands.h"
#include "editor/document_window.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

constexpr CommandId kFirstHeaderKey = cmd::kOpenHeader1, kLastHeaderKey = cmd::kOpenHeader6;
// A header key with a selection becomes the wrapping command 8 below it.
constexpr CommandId kHeaderKeyToWrap = cmd::kOpenHeader1 - cmd::kHeader1;

bool IsRecentFile(CommandId id) {
  return id >= cmd::kFirstRecentFile && id <= cmd::kLastRecentFile;
}

}  // namespace

// Registration order is search order, so these built-in tables take precedence over any table
// registered later.
CommandHub::CommandHub(HubHost& host) : host_(host) {
  Register(SimpleTagCommands());
  Register(HeaderCommands());
  Register(ComposedCommands());
  Register(ListCommands());
  Register(FormCommands());
}

void CommandHub::Register(std::span<const HubCommand> commands) {
  commands_.insert(commands_.end(), commands.begin(), commands.end());
}

DocumentWindow* CommandHub::ActiveDocument() { return host_.ActiveDocument(); }

bool CommandHub::Handles(CommandId id) const {
  return IsRecentFile(id) || id == kRepeatCommand || Find(id) != nullptr;
}

const HubCommand* CommandHub::Find(CommandId id) const {
  // A linear search over inclusive ranges; the earliest matching table entry wins.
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
  if (IsRecentFile(id)) {
    // Recent-file ids map to 1-based entries: the first recent-file id opens entry 1. These ids
    // never change the last command.
    host_.OpenRecentFile(id - cmd::kFirstRecentFile + 1);
    return;
  }
  if (id == kRepeatCommand) {
    // A repeat before any command has been remembered is ignored. The repeat id itself is never
    // stored, because id is replaced before it is remembered.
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
    // Commands marked as passed on leave the previous last command in place, so repeat still
    // refers to it.
    if (command->memory == HubMemory::kPassedOn) last_command_ = previous;
  } else {
    host_.DefaultProcessing(id);
    last_command_ = previous;
  }
  // The host's document commands are refreshed only while no command was remembered before this
  // dispatch, using whether any document is open.
  if (previous == 0) host_.SetDocumentCommands(host_.DocumentCount() > 0);
}

}  // namespace vix
