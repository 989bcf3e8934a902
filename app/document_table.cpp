/*
 * Keeps up to four document windows in eight numbered slots and drives their opening and closing.
 * Every way of opening ends in Construct, which takes the lowest free slot, tells the host, drops
 * the file from the recent list and loads it. DestroyDocument undoes this and puts the name back
 * into the recent list. The count switches the host's document commands only when it moves between
 * 0 and 1. restore_count_ is nonzero only inside RestoreDesktop, where it gives new windows their
 * remembered placements.
 */
#include "app/document_table.h"

#include <algorithm>

#include "app/recent_files.h"
#include "app/window_placement.h"
#include "dialogs/new_file_dialog.h"
#include "editor/document_files.h"
#include "editor/text_view.h"
#include "platform/command_ids.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kOpenErrorCaption = "Vix - Chyba při otevírání";

void ShowOpenError(Platform& platform, const char* text) {
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kOpenErrorCaption, text);
}

// Names the files that found no room; the recent list shows only the
// first few of them when they are many.
std::string LeftOutText(const std::vector<std::string>& left_out) {
  std::string text = "Najednou lze mít otevřené nejvýše " +
                     std::to_string(DocumentTable::kMaxOpen) +
                     " soubory. Tyto soubory proto nebyly otevřeny:\r\n";
  for (const std::string& name : left_out) text += "\r\n" + name;
  // With kShown left-out files or fewer, all of them fit in the recent menu; with more, only the
  // first kShown do, and the sentence says so.
  text += left_out.size() <= RecentFiles::kShown
              ? "\r\n\r\nNajdete je v nabídce Soubor mezi posledními soubory."
              : "\r\n\r\nPrvních " + std::to_string(RecentFiles::kShown) +
                    " z nich najdete v nabídce Soubor mezi posledními soubory.";
  return text;
}

}  // namespace

DocumentTable::DocumentTable(Platform& platform, DocumentFiles& files, RecentFiles& recent,
                             DocumentTableHost& host)
    : platform_(platform), files_(files), recent_(recent), host_(host) {}

DocumentTable::~DocumentTable() = default;

int DocumentTable::ActiveDocument() const {
  // A focus slot that is out of range or points at an emptied slot reads as kNoDocument, so a
  // stale report from the front end never yields a dead window.
  return focus_slot_ >= 0 && focus_slot_ < kSlots && slots_[focus_slot_] ? focus_slot_
                                                                         : kNoDocument;
}

DocumentWindow* DocumentTable::ActiveWindow() const { return Document(ActiveDocument()); }

DocumentWindow* DocumentTable::Document(int slot) const {
  return slot >= 0 && slot < kSlots ? slots_[slot].get() : nullptr;
}

void DocumentTable::SetScreen(int width, int work_height) {
  screen_width_ = width;
  work_height_ = work_height;
}

bool DocumentTable::CheckLimit() {
  // The count decides here, not free slots: four documents is the limit even though there are
  // eight slots.
  if (count_ < kMaxOpen) return true;
  ShowOpenError(platform_,
                "Příliš mnoho otevřených souborů!\r\n\r\nZavřete, prosím, jedno nebo více oken.");
  return false;
}

int DocumentTable::FreeSlot() const {
  // The lowest empty slot comes first, so with slots 0 to 2 in use and slot 1 closed, the next
  // document reuses slot 1.
  for (int slot = 0; slot < kSlots; ++slot)
    if (!slots_[slot]) return slot;
  return kNoDocument;
}

std::optional<WindowPlacement> DocumentTable::RestorePlacement(int slot) const {
  // Outside RestoreDesktop the result is nullopt, and the front end places the window its usual
  // way.
  if (restore_count_ == 0) return std::nullopt;
  return RestoredWindowPlacement(slot, restore_count_, screen_width_, work_height_);
}

DocumentWindow* DocumentTable::Construct(std::string name) {
  host_.WindowBarChanged();
  const int slot = FreeSlot();
  if (slot == kNoDocument) return nullptr;  // the limit of four keeps this away
  slots_[slot] = std::make_unique<DocumentWindow>(platform_, std::move(name));
  DocumentWindow& doc = *slots_[slot];
  doc.SetRegistrySlot(slot);
  // The post-increment compares the old count, so only the first document, taking the count from 0
  // to 1, enables the document commands.
  if (count_++ == 0) host_.SetDocumentCommands(true);
  recent_.Remove(doc.FileName());  // a file that is open is not a recent one
  // The window and its view exist before the file is read, so the load below finds a view in this
  // slot.
  host_.DocumentWindowCreated(slot, doc, RestorePlacement(slot));
  // A load leaves the remembered top line at the first line; the view's
  // next repaint or scroll puts its own there.
  if (files_.ReadFile(doc))
    if (TextView* view = host_.View(slot)) view->SetTopLine(0);
  return &doc;
}

bool DocumentTable::IsOpen(std::string_view path) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& doc) {
    // Each occupied slot is compared through SameDocumentFile, not by plain string equality.
    return doc && SameDocumentFile(doc->FileName(), path);
  });
}

DocumentWindow* DocumentTable::OpenDocumentFile(std::string_view name) {
  const std::string path = AbsoluteDocumentPath(name);
  // An empty result means the name could not be made absolute; nothing opens and no message is
  // shown.
  if (path.empty()) return nullptr;
  if (IsOpen(path)) {
    ShowOpenError(platform_, "Tento soubor je již otevřen");
    return nullptr;
  }
  if (!CheckLimit()) return nullptr;
  return Construct(path);
}

// A file that is already open still gets its own message; only the files
// the limit keeps out are gathered.
void DocumentTable::OpenDocumentFiles(const std::vector<std::string>& names) {
  std::vector<std::string> left_out;
  for (const std::string& name : names) {
    const std::string path = AbsoluteDocumentPath(name);
    if (path.empty()) continue;
    // An already open file goes to OpenDocumentFile even when the table is full, so it gets the
    // "already open" message and is not listed as left out.
    if (count_ < kMaxOpen || IsOpen(path))
      OpenDocumentFile(path);
    else
      left_out.push_back(path);
  }
  if (left_out.empty()) return;
  // Left-out files are added last to first: with A, B, C left out, A is added last and ends on
  // top.
  for (auto it = left_out.rbegin(); it != left_out.rend(); ++it) recent_.Add(*it);
  ShowOpenError(platform_, LeftOutText(left_out).c_str());
}

DocumentWindow* DocumentTable::CreateUntitled() { return Construct(""); }

void DocumentTable::NewDocument() {
  if (!CheckLimit()) return;
  const std::optional<NewFileStart> start = AskNewFile(platform_);
  if (!start) return;
  if (*start == NewFileStart::Template) {
    OpenTemplate();
    return;
  }
  CreateUntitled();
  // The structure commands are sent after CreateUntitled, so they reach the window that the host
  // has just focused.
  if (*start == NewFileStart::BasicStructure) host_.SendCommand(cmd::kBasicStructure);
  if (*start == NewFileStart::Frameset) host_.SendCommand(cmd::kFramesetStructure);
}

// The template's text becomes an untitled, changed document, so that the
// template file itself is never written by a save.
void DocumentTable::OpenTemplate() {
  const auto chosen = platform_.ChooseFile(FileDialogKind::Open, "*.htm");
  if (!chosen) return;
  DocumentWindow* doc = OpenDocumentFile(*chosen);
  if (!doc) return;
  doc->SetFileName("");
  doc->SetUntitled(true);
  doc->SetModified();
}

void DocumentTable::OpenDocument() {
  const auto chosen = platform_.ChooseFile(FileDialogKind::Open, "*.htm");
  if (chosen) OpenDocumentFile(*chosen);
}

void DocumentTable::OpenRecentFile(CommandId id) {
  // Recent entries count from 1: the command kFirstCommand reads entry 1, and the next command
  // reads entry 2.
  const std::string name = recent_.Entry(id - RecentFiles::kFirstCommand + 1);
  if (!name.empty()) OpenDocumentFile(name);
}

bool DocumentTable::SaveAll() {
  bool all_saved = true;
  // Every document is tried even after a failure; the result is false if any save failed.
  for (const auto& doc : slots_)
    if (doc && !files_.Save(*doc)) all_saved = false;
  return all_saved;
}

bool DocumentTable::CloseDocument(int slot) {
  DocumentWindow* doc = Document(slot);
  // A refused save question leaves the document in its slot.
  if (!doc || !files_.ConfirmClose(*doc)) return false;
  DestroyDocument(slot);
  return true;
}

void DocumentTable::DestroyDocument(int slot) {
  DocumentWindow* doc = Document(slot);
  if (!doc) return;
  host_.WindowBarChanged();
  // The host is told while the document still sits in its slot. Moving it into gone keeps it alive
  // until the end, so its name can still go to the recent list.
  host_.DocumentWindowDestroyed(slot, *doc);
  const std::unique_ptr<DocumentWindow> gone = std::move(slots_[slot]);
  // The focus is cleared so that a later document taking this slot does not inherit it.
  if (focus_slot_ == slot) focus_slot_ = kNoDocument;
  if (--count_ == 0) host_.SetDocumentCommands(false);
  recent_.Add(gone->FileName());
}

bool DocumentTable::QueryClose() {
  for (const auto& doc : slots_)
    if (doc && !files_.ConfirmClose(*doc)) return false;
  return true;
}

void DocumentTable::RestoreDesktop(const std::vector<DesktopEntry>& entries) {
  // Every entry counts toward the layout, even one whose file then fails to open; the count is
  // reset so later openings place windows normally.
  restore_count_ = entries.size();
  for (const DesktopEntry& entry : entries)
    if (DocumentWindow* doc = OpenDocumentFile(entry.file_name)) ApplyDesktopEntry(*doc, entry);
  restore_count_ = 0;
}

// A document that has become shorter than the remembered selection opens
// with the caret at its start.
void DocumentTable::ApplyDesktopEntry(DocumentWindow& doc, const DesktopEntry& entry) {
  const std::uint16_t length = doc.GetTextLength();
  if (entry.sel_start > length || entry.sel_end > length) {
    doc.SetSelection(0, 0);
    return;
  }
  // With 20 lines last_line is 19, so a remembered top line of 50 becomes 19.
  const std::uint16_t last_line = static_cast<std::uint16_t>(doc.GetLineCount() - 1);
  if (TextView* view = host_.View(doc.RegistrySlot()))
    view->SetTopLine(std::min(entry.top_line, last_line));
  doc.SetSelection(entry.sel_start, entry.sel_end);
}

}  // namespace vix
