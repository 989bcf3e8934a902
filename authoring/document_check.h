#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vix {

class Platform;
class StatusLine;
class TextView;

// The first problem the check found in a document.
struct DocumentCheckResult {
  int code = 0;                // 0: no problem; 1-13 name the problem
  std::uint16_t position = 0;  // where the caret goes for a problem
  std::string text;            // the problem's text (UTF-8), or the all-clear
  int line = 0;                // the 1-based line of `position`, for a problem
};

// Scans the text once from the top and stops at the first problem: a
// bracket or quote in the wrong place, a malformed tag name or attribute, an
// end tag without its start tag, a tag left open or opened inside itself,
// BODY together with FRAMESET. An XML declaration or processing instruction
// ("<?...?>") is passed over like a comment, and a start tag that ends in
// "/>" is an empty element. Lines are read into a 3000-byte buffer, so
// only the first 2999 characters of a longer line are checked. `progress`
// gets the percentage of lines done.
DocumentCheckResult CheckDocumentText(std::string_view text,
                                      const std::function<void(int)>& progress = {});

class DocumentWindow;

// The check of a document's text, as the command runs it.
DocumentCheckResult CheckDocument(const DocumentWindow& doc,
                                  const std::function<void(int)>& progress = {});

// A <meta> charset that names UTF-8 in a cp1250 document, or another
// charset in a UTF-8 one: a browser would read the saved file wrongly.
struct CharsetContradiction {
  int line = 0;      // 1-based line of the declaration
  std::string text;  // the warning (UTF-8)
};
std::optional<CharsetContradiction> ContradictingCharset(const DocumentWindow& doc);

// How long the shell keeps the problem's text in the status line (ticks).
constexpr std::uint8_t kDocumentCheckHoldTicks = 60;

// The command: checks the document of `view` with progress in the status
// line, puts the caret at a problem (in view), reports in a message box and
// repeats a problem's text in the status line. Returns the StatusHold the
// shell must set, if any.
std::optional<std::uint8_t> DocumentCheck(TextView& view, Platform& platform, StatusLine& status);

}  // namespace vix
