/*
 * Passes keyboard and mouse input to the active document's KeyEditing and MouseEditing. Typed
 * characters are first translated through cp1250 and the Czech keyboard with dead keys, and
 * documents and dialog fields keep separate dead-key states. After input that can change the
 * selection, the selection is offered as the primary selection. Without a document, input is
 * dropped, except that key releases still update editor_state_.
 */
#include "app/main_window.h"
#include "editor/codepage.h"
#include "editor/czech_keyboard.h"
#include "platform/platform.h"

namespace vix {

void MainWindow::KeyDown(EditKey key) {
  if (DocumentUi* ui = ActiveUi()) ui->keys.KeyDown(key);
  OfferSelection();
}

void MainWindow::KeyUp(EditKey key, bool shift_physical, bool ctrl_physical) {
  // Without a document the release still reaches editor_state_, so the modifier state stays in
  // step with the physical keys.
  if (DocumentUi* ui = ActiveUi())
    ui->keys.KeyUp(key, shift_physical, ctrl_physical);
  else
    KeyReleased(editor_state_, key, shift_physical, ctrl_physical);
}

// The keyboard translation knows cp1250 characters; any other character
// passes it unchanged.
void MainWindow::TypeCharacter(char32_t c, int scan_code) {
  DocumentUi* ui = ActiveUi();
  if (!ui) return;
  const auto byte = UnicodeToCp1250(c);
  // A character with no cp1250 byte drops any pending dead key and goes in unchanged.
  if (!byte) {
    ClearDeadKeys(dead_keys_);
    ui->keys.Character(c);
    return;
  }
  const auto translated =
      TranslateTypedChar(static_cast<char>(*byte), scan_code, config_.keyboard, dead_keys_);
  if (!translated) return;  // a dead key waits for its letter
  // A finished translation clears the dead key, so the next key starts fresh.
  ClearDeadKeys(dead_keys_);
  ui->keys.Character(Cp1250Character(static_cast<unsigned char>(*translated)));
}

void MainWindow::MouseDown(int x, int y) {
  if (DocumentUi* ui = ActiveUi()) ui->mouse.LeftButtonDown(x, y);
}

void MainWindow::MouseMove(int x, int y, bool left_button) {
  if (DocumentUi* ui = ActiveUi()) ui->mouse.MouseMove(x, y, left_button);
}

void MainWindow::MouseUp() {
  if (DocumentUi* ui = ActiveUi()) ui->mouse.LeftButtonUp();
  OfferSelection();
}

void MainWindow::MouseDoubleClick(int x, int y) {
  if (DocumentUi* ui = ActiveUi()) ui->mouse.LeftButtonDoubleClick(x, y);
  OfferSelection();
}

void MainWindow::MiddleClick(int x, int y) {
  if (DocumentUi* ui = ActiveUi()) ui->mouse.MiddleButtonDown(x, y);
}

void MainWindow::RightClick(bool shift) {
  if (!ActiveUi()) return;
  if (auto id = RightButtonMenu(platform_, shift)) ExecuteCommand(*id);
}

bool MainWindow::DialogFieldTyped(EditFieldState& field, char c, bool keypad) {
  // Keypad digits get kNoScanCode, so the translation does not treat them as main-row keys.
  const int scan_code = keypad ? kNoScanCode : MainRowScanCode(c);
  const TypedCharTranslator translate = [&](char typed) {
    auto out = TranslateTypedChar(typed, scan_code, config_.keyboard, field_dead_keys_);
    // Field dead keys are cleared only when the translation produced a character; a pending dead
    // key survives until its letter arrives.
    if (out) ClearDeadKeys(field_dead_keys_);
    return out;
  };
  return EditFieldTyped(field, c, translate, config_.settings);
}

void MainWindow::DialogFieldPasted(EditFieldState& field, std::string_view clipboard) {
  EditFieldPasted(field, clipboard, config_.settings);
}

void MainWindow::DialogFieldMenu(bool shift) {
  if (auto id = RightButtonMenu(platform_, shift)) ExecuteCommand(*id);
}

}  // namespace vix
