#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "authoring/hub_command.h"
#include "platform/command_ids.h"

namespace vix {

class DocumentWindow;
class HubHost;

constexpr CommandId kRepeatCommand = cmd::kRepeat;

// The main window's default command handler: performs the authoring
// commands by the tables registered with it, remembers the last one for the
// repeat command, and hands what it does not know to default processing.
class CommandHub {
 public:
  // Registers the hub's own tables (simple tags, header keys, comment,
  // alignment, lists, form fields); the main window registers its commands that must pass
  // through the hub (save, find, help, the frame's window commands).
  explicit CommandHub(HubHost& host);

  // Adds a feature's commands. Earlier tables win when ranges overlap.
  void Register(std::span<const HubCommand> commands);

  void Dispatch(CommandId id);
  // Whether Dispatch performs `id` rather than handing it to default
  // processing.
  bool Handles(CommandId id) const;

  // The last command the hub performed; 0 before the first.
  CommandId LastCommand() const { return last_command_; }

  HubHost& host() { return host_; }
  DocumentWindow* ActiveDocument();

  // Header level last opened by a header key without a selection; 0 none.
  std::uint8_t OpenHeaderLevel() const { return open_header_level_; }
  void SetOpenHeaderLevel(std::uint8_t level) { open_header_level_ = level; }

 private:
  const HubCommand* Find(CommandId id) const;
  CommandId WithSelectionRewrite(CommandId id);

  HubHost& host_;
  std::vector<HubCommand> commands_;
  CommandId last_command_ = 0;
  std::uint8_t open_header_level_ = 0;
};

}  // namespace vix
