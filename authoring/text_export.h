#pragma once

namespace vix {

class DocumentWindow;
class Platform;
class StatusLine;

// Command 110: asks for a file name, and writes the active document there as
// plain text. The file is replaced only by a complete export; after a
// failure an existing file keeps its old content and no new one is left.
void ExportToText(DocumentWindow* active, Platform& platform, StatusLine& status);

}  // namespace vix
