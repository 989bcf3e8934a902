#pragma once

namespace vix {

class Platform;
class StatusLine;
class TextView;

// What the shell has to do with its own status-line bookkeeping afterwards.
enum class StatusRefresh {
  None,        // the status line was left alone
  AtNextTick,  // StatusHold := 0 and status state := 255: the next tick rewrites the line
};

// Deletes the HTML tag in which the caret of the document of `view`
// stands, then looks for its partner (the end tag of a start tag, the start
// tag of an end tag) and deletes that too; for tables and lists it offers to
// delete every inner tag between the two. The search is textual: the first
// partner found is taken, and a nested tag of the same name stops the
// command with the caret after its "<". Every outcome that is not a clean
// deletion is a message; deletions made before a message stay.
StatusRefresh TagDeletion(TextView& view, Platform& platform, StatusLine& status);

}  // namespace vix
