/*
 * Lists the command ids that are enabled only while a document is open, and the Windows 3.1
 * accessory commands that stay grey; each list is built once and then returned by reference.
 */
#include "app/document_commands.h"

#include "platform/command_ids.h"
#include "resources/command_registry.h"

namespace vix {

const std::vector<CommandId>& DocumentCommands() {
  // The lambda runs only on the first call; it keeps the registry's order and skips rows that do
  // not need a document.
  static const std::vector<CommandId> ids = [] {
    std::vector<CommandId> list;
    for (const CommandInfo& command : CommandRegistry())
      if (command.document == DocumentUse::kDocument) list.push_back(command.id);
    return list;
  }();
  return ids;
}

const std::vector<CommandId>& Windows31Tools() {
  static const std::vector<CommandId> ids = {cmd::kCalendar, cmd::kCardfile, cmd::kClipboardViewer,
                                             cmd::kPifEditor, cmd::kKeyboardViewer};
  return ids;
}

}  // namespace vix
