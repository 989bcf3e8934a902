#pragma once
#include <cstdint>
#include <functional>

#include "platform/command_id.h"

namespace vix {

class CommandHub;

// Whether a hub command becomes the last command, which the repeat command
// performs again.
enum class HubMemory : std::uint8_t {
  kRemembered,
  kPassedOn,  // performed, but the last command stays what it was
};

// One entry of a feature's command table: the commands first..last
// (inclusive) and what performs them. Each feature contributes its table
// with CommandHub::Register; the hub knows no command ids of its own beyond
// the repeat, the recent files and the header keys' rewrite.
struct HubCommand {
  CommandId first = 0;
  CommandId last = 0;
  std::function<void(CommandHub& hub, CommandId id)> perform;
  HubMemory memory = HubMemory::kRemembered;
};

}  // namespace vix
