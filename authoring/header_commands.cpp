#include "authoring/header_commands.h"

#include <string>

#include "authoring/command_hub.h"
#include "authoring/insertion.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

constexpr CommandId kOpenH1 = cmd::kOpenHeader1, kOpenH6 = cmd::kOpenHeader6;

void OpenHeader(CommandHub& hub, CommandId id) {
  const auto level = static_cast<std::uint8_t>(id - kOpenH1 + 1);
  // The level is remembered only for a tag that was written, so a later
  // close never answers a refused opening.
  if (InsertLiteral(hub.ActiveDocument(), "<H" + std::to_string(level) + ">", 0))
    hub.SetOpenHeaderLevel(level);
}

// The level stays, so pressing the key again writes the same closing tag.
void CloseHeader(CommandHub& hub, CommandId) {
  const std::uint8_t level = hub.OpenHeaderLevel();
  if (level > 0) InsertLiteral(hub.ActiveDocument(), "</H" + std::to_string(level) + ">", 0);
}

const HubCommand kHeaderCommands[] = {
    {kOpenH1, kOpenH6, &OpenHeader},
    {cmd::kCloseHeader, cmd::kCloseHeader, &CloseHeader},
};

}  // namespace

std::span<const HubCommand> HeaderCommands() { return kHeaderCommands; }

}  // namespace vix
