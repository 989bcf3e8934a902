#pragma once
#include <functional>

#include "platform/command_id.h"

namespace vix {

class CommandHub;

// One entry of a feature's command table: the commands first..last
// (inclusive) and what performs them. Each feature contributes its table
// with CommandHub::Register; the hub knows no command ids of its own beyond
// the repeat, the recent files and the header keys' rewrite.
struct HubCommand {
  CommandId first = 0;
  CommandId last = 0;
  std::function<void(CommandHub& hub, CommandId id)> perform;
};

}  // namespace vix
