#pragma once
#include <functional>
#include <unordered_map>

#include "platform/command_id.h"

namespace vix {

// Enabled and checked states of commands, shared by the menu bar, the
// toolbars and the accelerators. A command never touched is enabled.
class CommandStates {
 public:
  void Enable(CommandId id, bool on);
  bool IsEnabled(CommandId id) const;
  void Check(CommandId id, bool on);
  bool IsChecked(CommandId id) const;

  // Front ends refresh their widgets on this.
  std::function<void(CommandId)> on_changed;

 private:
  std::unordered_map<CommandId, bool> enabled_;
  std::unordered_map<CommandId, bool> checked_;
};

}  // namespace vix
