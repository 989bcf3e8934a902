/*
 * Keeps per-command enabled and checked flags in two maps and calls on_changed only when a stored
 * flag changes. The first write for an id always notifies, even when it matches the default.
 */
#include "app/command_states.h"

namespace vix {

void CommandStates::Enable(CommandId id, bool on) {
  auto [it, inserted] = enabled_.try_emplace(id, on);
  if (!inserted && it->second == on) return;
  it->second = on;
  if (on_changed) on_changed(id);
}

bool CommandStates::IsEnabled(CommandId id) const {
  auto it = enabled_.find(id);
  // An id never written reads as enabled, while IsChecked reads it as unchecked.
  return it == enabled_.end() || it->second;
}

void CommandStates::Check(CommandId id, bool on) {
  auto [it, inserted] = checked_.try_emplace(id, on);
  if (!inserted && it->second == on) return;
  it->second = on;
  if (on_changed) on_changed(id);
}

bool CommandStates::IsChecked(CommandId id) const {
  auto it = checked_.find(id);
  return it != checked_.end() && it->second;
}

}  // namespace vix
