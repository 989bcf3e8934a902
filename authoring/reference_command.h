#pragma once
#include "dialogs/link_dialog.h"
#include "dialogs/url_history.h"

namespace vix {

class DocumentWindow;
class Platform;

// Wraps the selection in a link to `params.url` (and its target window,
// when given), the caret at the start of the linked text. The tag and its
// attributes go in together or, when they would not fit, not at all. False
// without a document or an address, or when refused.
bool WriteReference(DocumentWindow* doc, const LinkParams& params);

// The reference command: the link dialog offering `history`, then the link;
// the address written moves to the front of the history. Cancel or an empty
// address writes nothing. True when a link was written, for the commands
// that build on it.
bool InsertReference(DocumentWindow* doc, Platform& platform, UrlHistory& history);

}  // namespace vix
