#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vix {

class DocumentWindow;
class Platform;
class StatusLine;

// What the program says when an export fails.
inline constexpr std::string_view kExportFailedText = "Při exportu vznikla chyba";

// Writes the document to `path` as plain text, in its encoding; `progress`
// hears the percentage of lines done. The file is replaced only by a
// complete export. A write error is reported through `platform`; false
// when the export failed (also for a line too long for the export).
bool WriteTextExport(const DocumentWindow& doc, const std::string& path, Platform& platform,
                     const std::function<void(int percent)>& progress = {});

// Command 110: asks for a file name, and writes the active document there as
// plain text. The file is replaced only by a complete export; after a
// failure an existing file keeps its old content and no new one is left.
void ExportToText(DocumentWindow* active, Platform& platform, StatusLine& status);

}  // namespace vix
