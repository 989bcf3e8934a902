/*
 * Offers a document's non-empty selection as the primary selection, remembering the last offer by
 * document, revision and bounds so that the same selection is offered only once.
 */
#include "editor/primary_selection.h"

#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {

void PrimarySelectionOffer::Update(const DocumentWindow* doc) {
  if (!doc || doc->SelStart() == doc->SelEnd()) return;
  const Offered now{doc, doc->Revision(), doc->SelStart(), doc->SelEnd()};
  // The revision is part of the key, so an edit under unchanged bounds counts as a new selection
  // and is offered again.
  if (offered_ == now) return;
  offered_ = now;
  doc->platform().OfferPrimarySelection(
      DocumentCharactersToUtf8(doc->GetSubText(now.start, now.end)));
}

void PrimarySelectionOffer::Forget(const DocumentWindow& doc) {
  if (offered_ && offered_->doc == &doc) offered_.reset();
}

}  // namespace vix
