#pragma once
#include <string>

#include "platform/machine_facts.h"

namespace vix {

class DocumentWindow;

constexpr const char* kFileInformationCaption = "Informace o souboru a systému";

// The text of the file and system information: the active document's name
// and size as its file holds it (one byte a line end in a UNIX file), the
// free memory and the processor lines; without a document only the last two.
std::string FileInformationText(const DocumentWindow* doc, const MachineFacts& machine);

}  // namespace vix
