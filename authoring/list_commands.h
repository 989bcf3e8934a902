#pragma once
#include <span>
#include <string>

#include "authoring/hub_command.h"
#include "authoring/line_walk.h"
#include "dialogs/list_dialogs.h"

namespace vix {

// The list commands: a definition list (511), an unnumbered (512) and a
// numbered list (513), each from the selected lines or, without a
// selection, as an empty skeleton with the caret on its middle line.
std::span<const HubCommand> ListCommands();

// The prefixes of a definition list: terms at the margin, their indented
// definitions, paragraphs at blank lines.
LinePrefix DefinitionListPrefix();

// The attributes of the list tags ("type=square", "type=I start=4"); empty
// for the standard bullet and for 1,2,3 from 1.
std::string BulletListAttributes(const BulletListParams& params);
std::string NumberedListAttributes(const NumberedListParams& params);

}  // namespace vix
