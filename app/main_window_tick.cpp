/*
 * Runs the main window's periodic work through Tick. The first call opens the command-line files
 * and offers recovered texts. Every call then updates the window bar, keeps unsaved texts, blinks
 * the caret and sets which commands are enabled. On the tenth call ShowTip puts the next tip in
 * the status line and holds it for 60 calls. During that hold, or while a captured toolbar has a
 * menu open, neither the status line nor the recent-files menu is rewritten. UpdateStatus
 * remembers what it last showed, so each part of the status line is redrawn only when its value
 * changed.
 */
#include <string>

#include "app/main_window.h"
#include "furniture/status_texts.h"
#include "platform/command_ids.h"
#include "platform/platform.h"
#include "resources/string_table.h"

namespace vix {
namespace {

constexpr std::uint32_t kTipTick = 10;
constexpr std::uint8_t kTipHoldTicks = 60;

}  // namespace

void MainWindow::Tick() {
  // The pre-increment makes the first call see 1, so the files are opened and recovered texts
  // offered only once.
  if (++tick_count_ == 1) {
    documents_.OpenDocumentFiles(command_line_files_);
    OfferRecoveredTexts();
  }
  UpdateWindowBar();
  KeepUnsavedTexts();
  if (TextView* view = ActiveView()) view->CaretBlinkTick();
  UpdateCommandStates();
  if (tick_count_ == kTipTick) ShowTip();
  // While the tip hold counts down, the tip stays in the status line and everything below is
  // skipped.
  if (status_state_.CountDownHold()) return;
  if (ToolbarCaptured() && menu_hints_.MenuOpen()) {
    status_state_.Invalidate();
    return;
  }
  UpdateStatus();
  RebuildRecentFilesMenu();
}

bool MainWindow::ToolbarCaptured() const {
  for (const Toolbar& toolbar : toolbars_)
    if (toolbar.Captured()) return true;
  return false;
}

void MainWindow::UpdateCommandStates() {
  DocumentWindow* doc = documents_.ActiveWindow();
  const int count = documents_.DocumentCount();
  EnableCommand(cmd::kUndo, doc && doc->CanUndo());
  // New and Open are disabled once the document table holds its maximum number of documents.
  EnableCommand(cmd::kNew, count < DocumentTable::kMaxOpen);
  EnableCommand(cmd::kOpen, count < DocumentTable::kMaxOpen);
  EnableCommand(cmd::kPaste, count > 0 && platform_.ClipboardHasText());
  const bool selected = doc && doc->SelStart() != doc->SelEnd();
  EnableCommand(cmd::kCopy, selected);
  EnableCommand(cmd::kCut, selected);
}

void MainWindow::ShowTip() {
  // Past the last tip (no string of that number) the tips start again.
  if (StringText(++config_.tip_number).empty()) config_.tip_number = kFirstTip;
  const std::string text =
      std::string("Tip: Víte, že ") + std::string(StringText(config_.tip_number)) + "?";
  status_.Clear();
  status_.SetTextColor(MakeRgb(128, 0, 0));
  status_.ShowText(text);
  status_state_.Hold(kTipHoldTicks);
}

void MainWindow::ShowIdleText() {
  status_.Clear();
  status_.ShowText(kIdleText);
  status_state_.SetShown(StatusLineState::Shown::IdleText);
}

void MainWindow::UpdateStatus() {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) {
    if (status_state_.shown() != StatusLineState::Shown::IdleText) ShowIdleText();
    return;
  }
  const IndicatorStates indicators{editor_state_.insert_mode, platform_.CapsLockOn(),
                                   platform_.NumLockOn()};
  // indicators_shown_ is false before the first call with a document, so that call always writes
  // the whole line.
  bool changed = !indicators_shown_ || indicators.insert != shown_indicators_.insert ||
                 indicators.caps_lock != shown_indicators_.caps_lock ||
                 indicators.num_lock != shown_indicators_.num_lock;
  shown_indicators_ = indicators;
  indicators_shown_ = true;
  const StatusLineState::Shown info = doc->Style() == LineEndStyle::Dos
                                          ? StatusLineState::Shown::DosInfo
                                          : StatusLineState::Shown::UnixInfo;
  if (info != status_state_.shown()) {
    changed = true;
    status_state_.SetShown(info);
  }
  // Length in thousands of characters: 2999 gives 2 and 3000 gives 3, so the info text is
  // rewritten only when that number changes.
  const int kb = doc->GetTextLength() / 1000;
  if (changed || kb != shown_kb_) {
    status_.SetTextColor(DocumentInfoColor(doc->GetTextLength()));
    status_.ShowText(DocumentInfoText(doc->Style(), doc->Encoding().text, doc->GetTextLength()));
    shown_kb_ = kb;
  }
  const std::uint16_t caret = doc->CaretPos();
  const CaretSeen seen{doc, doc->Revision(), caret};
  // The revision is part of the key, so an edit that shifts lines under an unmoved caret still
  // recomputes line and column.
  if (!changed && shown_caret_ == seen) return;
  shown_caret_ = seen;
  const int line = doc->GetLineFromPos(caret);
  // A caret at 57 on a line starting at 50 gives column 7.
  const int column = caret - doc->GetLineStart(static_cast<std::uint16_t>(line));
  if (changed || line != shown_line_ || column != shown_column_) {
    status_.ShowPosition(
        CaretPositionText(static_cast<std::uint16_t>(line), static_cast<std::uint16_t>(column)));
    shown_line_ = line;
    shown_column_ = column;
  }
}

}  // namespace vix
