#include "app/main_window.h"
#include "authoring/document_skeletons.h"
#include "dialogs/structure_dialog.h"
#include "platform/command_ids.h"

namespace vix {

// The page skeletons answer to the main window, so they never become the
// last command; the frameset inside 559 does, through the hub.

// The structure dialog's picture is measured from the document the page is
// written into; naming it there is the document's Save As.
void MainWindow::BasicStructure() {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) return;
  if (!EditStructure(platform_, config_.structure, PictureChooser(*doc), color_picker_)) return;
  InsertSkeleton(*doc, BasicStructurePieces(config_.structure, doc->Encoding().text));
}

void MainWindow::FramesetStructure() {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) return;
  InsertSkeleton(*doc, FramesetStructurePieces(doc->Encoding().text));
  ExecuteCommand(cmd::kFrameset);
}

}  // namespace vix
