#pragma once
#include <functional>
#include <vector>

#include "authoring/hub_command.h"
#include "dialogs/url_history.h"

namespace vix {

class TextView;

// The JavaScript snippet commands (732-735, 737-740, 760) for the hub.
// `active_view` gives the view of the document with the focus, or nullptr;
// the link with description offers and updates `history`, which must
// outlive the commands.
std::vector<HubCommand> JavaScriptCommands(std::function<TextView*()> active_view,
                                           UrlHistory& history);

// One snippet command in the document of `view`: its functions go into the
// page's SCRIPT element (which is created, when missing, before the TITLE
// element if the user agrees), its start call into the BODY tag's onload (or
// into the function the page already calls there), and its visible element
// at the user's place. The searches select what they find, as a search
// does; the caret ends after the visible element.
void InsertJavaScriptSnippet(TextView& view, CommandId id, UrlHistory& history);

}  // namespace vix
