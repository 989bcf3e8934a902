#pragma once

namespace vix {

class TextView;

// Edits that a command makes on the document of a view: the caret is
// hidden during the edit and comes back (into view) after it.

// The clipboard text replaces the selection and is wrapped as the view
// wraps typed text.
void PasteIntoView(TextView& view);
// Selects the whole text, the caret at its start, as other editors do.
void SelectAllInView(TextView& view);
// Puts back the text of the last deletion, when there is one.
void UndoInView(TextView& view);

}  // namespace vix
