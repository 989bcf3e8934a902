/*
 * Runs parsed directives against a MainWindow and prints what the script asks to see. The
 * constructor builds the main window over platform_, which writes to the same stream, and over
 * this session as its frame view. Run starts the main window, then offers each directive to
 * platform_ first, which may keep it as a queued answer; any other is dispatched by name through
 * the Actions table of member pointers, and print through the Prints table. The main window calls
 * back into the session when documents are created or activated, frame commands arrive or the
 * recent-file menu changes. The view size applies to existing and later views, recent_menu_ keeps
 * the last menu update, and quit_ stops both the run and the tick loop.
 */
#include "frontends/batch/batch_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/config_location.h"
#include "editor/byte_escape.h"
#include "editor/codepage.h"
#include "editor/czech_keyboard.h"
#include "editor/document_characters.h"
#include "editor/text_encoding.h"
#include "frontends/batch/transcript.h"
#include "platform/command_ids.h"
#include "platform/current_directory.h"
#include "platform/program_paths.h"
#include "resources/accelerators.h"

namespace vix {
namespace {

// Key names of the `key` directive.
const std::unordered_map<std::string, EditKey>& KeyNames() {
  // Built on first use and kept for the program's lifetime; the spellings are those the key slot
  // of the script shape accepts.
  static const std::unordered_map<std::string, EditKey> names = {
      {"Left", EditKey::Left},     {"Right", EditKey::Right},   {"Up", EditKey::Up},
      {"Down", EditKey::Down},     {"Home", EditKey::Home},     {"End", EditKey::End},
      {"PgUp", EditKey::PageUp},   {"PgDn", EditKey::PageDown}, {"Insert", EditKey::Insert},
      {"Delete", EditKey::Delete},
  };
  return names;
}

// Replaces a file's bytes as another program would (no temporary file), and
// moves its modification time a second past the previous one at least, so
// that a change within the same tick of a coarse clock still shows.
bool WriteAsAnotherProgram(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  // A failure here means the file did not exist yet or could not be inspected; either way it is
  // written without the time adjustment.
  std::error_code ec;
  const auto before = fs::last_write_time(path, ec);
  const bool existed = !ec;
  {
    // The stream is closed at the end of this block, before the modification time is read, so the
    // time reflects the finished write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) return false;
  }
  if (!existed) return true;
  const auto written = fs::last_write_time(path, ec);
  // Example: with a previous time T and a write landing at T plus 0.4 s, the time is set to T plus
  // 1 s; a write already a second or more later is left alone.
  if (!ec && written < before + std::chrono::seconds(1))
    fs::last_write_time(path, before + std::chrono::seconds(1), ec);
  // ec reflects only the last filesystem call, so a failed time read or set after a successful
  // write returns false.
  return !ec;
}

// Scans every argument from index from onward, so an optional word is found whichever slot it sits
// in.
bool HasWord(const Directive& d, std::size_t from, std::string_view word) {
  for (std::size_t i = from; i < d.Count(); ++i)
    if (d.Is(i, word)) return true;
  return false;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }
const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

}  // namespace

// The starting directory is captured before the main window exists, so relative paths of write and
// print file resolve against it even if the current directory changes later. An empty file name
// means no file on the command line.
BatchSession::BatchSession(std::ostream& out, std::string file)
    : out_(out), start_directory_(CurrentDirectory()), platform_(out) {
  std::vector<std::string> command_line_files;
  if (!file.empty()) command_line_files.push_back(std::move(file));
  // Created in the body, after platform_ is constructed, because the main window is given
  // platform_ and this session.
  main_ = std::make_unique<MainWindow>(platform_, *this, ConfigurationFilePath().string(),
                                       HelpFilePath(), StateDirectory().string(),
                                       std::move(command_line_files));
}

// Maps each directive name to its member; the function-local static is built once on the first
// call.
const std::unordered_map<std::string, BatchSession::Action>& BatchSession::Actions() {
  static const std::unordered_map<std::string, Action> actions = {
      {"new", &BatchSession::New},
      {"open", &BatchSession::Open},
      {"focus", &BatchSession::FocusDirective},
      {"close", &BatchSession::Close},
      {"select", &BatchSession::Select},
      {"type", &BatchSession::Type},
      {"keypad", &BatchSession::Keypad},
      {"key", &BatchSession::Key},
      {"click", &BatchSession::Click},
      {"drag", &BatchSession::Drag},
      {"rclick", &BatchSession::RightClick},
      {"command", &BatchSession::Command},
      {"toolbar", &BatchSession::ToolbarClick},
      {"shortcut", &BatchSession::Shortcut},
      {"tick", &BatchSession::Tick},
      {"clock", &BatchSession::Clock},
      {"resize", &BatchSession::Resize},
      {"system", &BatchSession::System},
      {"clipboard", &BatchSession::Clipboard},
      {"write", &BatchSession::Write},
      {"quit", &BatchSession::QuitDirective},
      {"print", &BatchSession::PrintDirective},
  };
  return actions;
}

// Keys are the first word of a print directive; the enabled, checked and file forms find their
// extra argument at index 1.
const std::unordered_map<std::string, BatchSession::Action>& BatchSession::Prints() {
  static const std::unordered_map<std::string, Action> prints = {
      {"text", &BatchSession::PrintText},       {"selection", &BatchSession::PrintSelection},
      {"caption", &BatchSession::PrintCaption}, {"modified", &BatchSession::PrintModified},
      {"style", &BatchSession::PrintStyle},     {"encoding", &BatchSession::PrintEncoding},
      {"status", &BatchSession::PrintStatus},   {"position", &BatchSession::PrintPosition},
      {"recent", &BatchSession::PrintRecent},   {"menu", &BatchSession::PrintMenu},
      {"slots", &BatchSession::PrintSlots},     {"lastcommand", &BatchSession::PrintLastCommand},
      {"bar", &BatchSession::PrintBar},         {"enabled", &BatchSession::PrintEnabled},
      {"checked", &BatchSession::PrintChecked}, {"clipboard", &BatchSession::PrintClipboard},
      {"undo", &BatchSession::PrintUndo},       {"file", &BatchSession::PrintFile},
  };
  return prints;
}

void BatchSession::Run(const std::vector<Directive>& script) {
  // The starting-up flag is raised only while Start runs and is dropped before the first
  // directive.
  platform_.SetStartingUp(true);
  main_->Start();
  platform_.SetStartingUp(false);
  for (const Directive& d : script) {
    // A directive the platform takes as an answer is kept by it and not dispatched here.
    if (platform_.QueueAnswer(d)) continue;
    auto it = Actions().find(d.name);
    // A name that passed the shape check but has no entry here, and was not taken by the platform,
    // stops the run with this error.
    if (it == Actions().end()) throw ScriptError(d.line, "directive not supported: " + d.name);
    (this->*it->second)(d);
    // After an accepted quit the remaining directives are not run.
    if (quit_) return;
  }
}

// --- FrameView ---

void BatchSession::DocumentCreated(int slot, TextView& view,
                                   const std::optional<WindowPlacement>&) {
  // New views take the size set by the last resize, so documents opened after a resize match older
  // ones.
  view.SetWindowSize(view_width_, view_height_);
  Focus(slot);
}

// The main window chooses the next focus itself.
void BatchSession::DocumentDestroyed(int) {}

void BatchSession::ActivateDocument(int slot) { Focus(slot); }

// Only exit and close-all are acted on; other frame commands are ignored. Exit goes through Quit,
// so it can be refused.
void BatchSession::FrameCommand(CommandId id) {
  if (id == cmd::kExit) {
    Quit();
  } else if (id == cmd::kCloseAll) {
    main_->CloseAll();
  }
}

// Keeps a copy of the latest items for print menu; the list stays empty until the first update
// arrives.
void BatchSession::RecentMenuChanged(const RecentMenuUpdate& update) {
  recent_menu_ = update.items;
}

void BatchSession::Focus(int slot) { main_->SetFocusSlot(slot); }

// When the main window cannot close, the refusal is printed and the script continues; otherwise
// Finish runs and quit_ ends Run after the current directive.
void BatchSession::Quit() {
  if (!main_->CanClose()) {
    Print("quit refused");
    return;
  }
  main_->Finish();
  quit_ = true;
}

// Prints "<what> none" when no document is active, so such a print still yields a line.
bool BatchSession::NeedsActive(const std::string& what) {
  if (Active()) return true;
  Print(what + " none");
  return false;
}

// --- Acting ---

void BatchSession::New(const Directive&) {
  // Nothing is created when CheckLimit returns false.
  if (main_->documents().CheckLimit()) main_->documents().CreateUntitled();
}

void BatchSession::Open(const Directive& d) { main_->documents().OpenDocumentFile(d.Path(0)); }

void BatchSession::FocusDirective(const Directive& d) {
  // focus none clears the focus; a numbered slot must hold a document or the script stops.
  if (d.Is(0, "none")) {
    main_->SetFocusSlot(DocumentTable::kNoDocument);
    return;
  }
  const int slot = static_cast<int>(d.Number(0));
  if (!main_->documents().Document(slot))
    throw ScriptError(d.line, "no document in slot " + std::to_string(slot));
  Focus(slot);
}

void BatchSession::Close(const Directive& d) {
  // Without an argument the focused slot is the one closed.
  const int slot = d.Count() > 0 ? static_cast<int>(d.Number(0)) : main_->FocusSlot();
  if (!main_->documents().Document(slot)) throw ScriptError(d.line, "no document to close");
  // A close the document refuses is printed rather than treated as an error.
  if (!main_->documents().CloseDocument(slot)) Print("close refused");
}

void BatchSession::Select(const Directive& d) {
  // With no active document nothing happens; both positions fit std::uint16_t because the shape
  // limits N to 65535.
  if (DocumentWindow* doc = Active())
    doc->SetSelection(static_cast<std::uint16_t>(d.Number(0)),
                      static_cast<std::uint16_t>(d.Number(1)));
}

void BatchSession::Type(const Directive& d) {
  // ASCII characters get the scan code of their main-row key; other characters are typed without
  // one, as keypad does for every character.
  for (char32_t c : d.Characters(0))
    main_->TypeCharacter(c, c < 0x80 ? MainRowScanCode(static_cast<char>(c)) : kNoScanCode);
}

void BatchSession::Keypad(const Directive& d) {
  for (char32_t c : d.Characters(0)) main_->TypeCharacter(c, kNoScanCode);
}

// A key-down and its release. A combination in the accelerator table
// becomes its command instead, as the message loop translates it.
void BatchSession::Key(const Directive& d) {
  auto it = KeyNames().find(d.Text(0));
  if (it == KeyNames().end()) throw ScriptError(d.line, "unknown key " + d.Text(0));
  const bool shift = HasWord(d, 1, "shift");
  const bool ctrl = HasWord(d, 1, "ctrl");
  // With ctrl the combination is spelled like a shortcut, for example Shift+Ctrl+Home; when it has
  // an accelerator, that command runs if enabled and no key events are sent at all.
  if (ctrl) {
    const std::string keys = std::string(shift ? "Shift+" : "") + "Ctrl+" + d.Text(0);
    if (auto id = FindAccelerator(keys)) {
      if (main_->commands().IsEnabled(*id)) main_->ExecuteCommand(*id);
      return;
    }
  }
  // Modifiers go down first and come up last in reverse order; each KeyUp reports the modifiers
  // still held at that moment, so releasing Control still reports shift.
  if (shift) main_->KeyDown(EditKey::Shift);
  if (ctrl) main_->KeyDown(EditKey::Control);
  main_->KeyDown(it->second);
  main_->KeyUp(it->second, shift, ctrl);
  if (ctrl) main_->KeyUp(EditKey::Control, shift, false);
  if (shift) main_->KeyUp(EditKey::Shift, false, false);
}

void BatchSession::Click(const Directive& d) {
  main_->MouseDown(static_cast<int>(d.Number(0)), static_cast<int>(d.Number(1)));
  main_->MouseUp();
}

void BatchSession::Drag(const Directive& d) {
  main_->MouseDown(static_cast<int>(d.Number(0)), static_cast<int>(d.Number(1)));
  // The move is reported with the button held, between the press and the release.
  main_->MouseMove(static_cast<int>(d.Number(2)), static_cast<int>(d.Number(3)), true);
  main_->MouseUp();
}

// Shift is looked for after the two coordinate arguments.
void BatchSession::RightClick(const Directive& d) { main_->RightClick(HasWord(d, 2, "shift")); }

void BatchSession::Command(const Directive& d) {
  // Runs the command without checking whether it is enabled, unlike key and shortcut.
  main_->ExecuteCommand(static_cast<CommandId>(d.Number(0)));
}

void BatchSession::ToolbarClick(const Directive& d) {
  const auto id = static_cast<CommandId>(d.Number(0));
  // The shape allows at most one of right or shift, so at most one of these flags is set.
  const bool right = HasWord(d, 1, "right");
  const bool shift = HasWord(d, 1, "shift");
  // A command with no toolbar button stops the script.
  if (!main_->ClickToolbarButton(id, right ? MouseButton::kRight : MouseButton::kLeft, shift))
    throw ScriptError(d.line, "no toolbar button for command " + std::to_string(id));
}

void BatchSession::Shortcut(const Directive& d) {
  const auto id = FindAccelerator(d.Text(0));
  // A combination with no accelerator prints shortcut none; a disabled command is skipped without
  // output.
  if (!id) {
    Print("shortcut none");
    return;
  }
  if (main_->commands().IsEnabled(*id)) main_->ExecuteCommand(*id);
}

void BatchSession::Tick(const Directive& d) {
  // The default is one tick; tick 0 does nothing, and a quit during the ticks ends the loop early.
  const long n = d.Count() > 0 ? d.Number(0) : 1;
  for (long i = 0; i < n && !quit_; ++i) main_->Tick();
}

void BatchSession::Clock(const Directive& d) {
  const auto time = ParseClock(d.Text(0), d.Text(1));
  if (!time) throw ScriptError(d.line, "bad clock");
  platform_.FixClock(*time);
}

void BatchSession::System(const Directive& d) {
  // The KB number is non-negative by its shape, so widening it to std::uint64_t keeps its value.
  platform_.FixMachine({static_cast<std::uint64_t>(d.Number(0)), d.Text(1)});
}

void BatchSession::Resize(const Directive& d) {
  // The size is stored for documents created later and applied at once to every slot that has a
  // view.
  view_width_ = static_cast<int>(d.Number(0));
  view_height_ = static_cast<int>(d.Number(1));
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (TextView* view = main_->View(slot)) view->SetWindowSize(view_width_, view_height_);
}

void BatchSession::Clipboard(const Directive& d) {
  // Stores the argument's characters as UTF-8, not its cp1250 text form.
  platform_.SetClipboardText(DocumentCharactersToUtf8(d.Characters(0)));
}

// Absolute paths are kept; relative ones join the directory captured at construction, not the
// current one.
std::string BatchSession::OutsidePath(const Directive& d, std::size_t i) const {
  const std::filesystem::path path(d.Path(i));
  return path.is_absolute() ? path.string()
                            : (std::filesystem::path(start_directory_) / path).string();
}

void BatchSession::Write(const Directive& d) {
  // Writes Bytes, the UTF-8 form with escapes as raw bytes, so \xHH escapes put exact bytes in the
  // file.
  if (!WriteAsAnotherProgram(OutsidePath(d, 0), d.Bytes(1)))
    throw ScriptError(d.line, "cannot write " + d.Path(0));
}

void BatchSession::QuitDirective(const Directive&) { Quit(); }

void BatchSession::PrintDirective(const Directive& d) {
  // Text(0) is the first word after print, which the shape limits to the listed words.
  auto it = Prints().find(d.Text(0));
  if (it == Prints().end()) throw ScriptError(d.line, "cannot print " + d.Text(0));
  (this->*it->second)(d);
}

// --- Printing ---

void BatchSession::PrintText(const Directive&) {
  if (NeedsActive("text")) Print("text " + QuoteCharacters(Active()->Characters()));
}

void BatchSession::PrintSelection(const Directive&) {
  if (!NeedsActive("selection")) return;
  const DocumentWindow& doc = *Active();
  // Prints both ends and adds reversed when SelReversed is set.
  Print("selection " + std::to_string(doc.SelStart()) + " " + std::to_string(doc.SelEnd()) +
        (doc.SelReversed() ? " reversed" : ""));
}

void BatchSession::PrintCaption(const Directive&) {
  if (NeedsActive("caption")) Print("caption " + QuoteUtf8(Active()->Caption()));
}

void BatchSession::PrintModified(const Directive&) {
  if (NeedsActive("modified")) Print(std::string("modified ") + YesNo(Active()->IsModified()));
}

void BatchSession::PrintStyle(const Directive&) {
  if (NeedsActive("style"))
    Print(std::string("style ") + (Active()->Style() == LineEndStyle::Dos ? "DOS" : "UNIX"));
}

void BatchSession::PrintEncoding(const Directive&) {
  if (NeedsActive("encoding"))
    Print(std::string("encoding ") +
          (Active()->Encoding().text == TextEncoding::Utf8 ? "utf-8" : "cp1250"));
}

void BatchSession::PrintStatus(const Directive&) {
  // Needs no active document; prints the status text and the colour it was drawn in.
  const StatusLine& status = main_->status();
  Print("status " + QuoteUtf8(status.Text()) + " " + ColorWord(status.DrawnColor()));
}

void BatchSession::PrintPosition(const Directive&) {
  Print("position " + QuoteUtf8(main_->PositionText()));
}

void BatchSession::PrintRecent(const Directive&) {
  // One line for each position from 1 to RecentFiles::kCount.
  for (std::size_t n = 1; n <= RecentFiles::kCount; ++n)
    Print("recent " + std::to_string(n) + " " + QuoteUtf8(main_->recent().Entry(n)));
}

void BatchSession::PrintMenu(const Directive&) {
  // Lists the items from the last RecentMenuChanged call, not the recent list itself.
  for (const auto& item : recent_menu_)
    Print("menu " + QuoteUtf8(item.text) + " " + std::to_string(item.id));
}

void BatchSession::PrintSlots(const Directive&) {
  // Only occupied slots are printed, each with its slot number and file name.
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (const DocumentWindow* doc = main_->documents().Document(slot))
      Print("slot " + std::to_string(slot) + " " + QuoteUtf8(doc->FileName()));
}

void BatchSession::PrintLastCommand(const Directive&) {
  Print("lastcommand " + std::to_string(main_->hub().LastCommand()));
}

void BatchSession::PrintBar(const Directive&) {
  // A dash stands for an absent flag, so every bar line has the same three fields.
  for (const WindowBarButton& b : main_->window_bar().Buttons())
    Print("bar " + QuoteUtf8(b.caption) + (b.active ? " active" : " -") +
          (b.modified ? " modified" : " -"));
}

void BatchSession::PrintEnabled(const Directive& d) {
  // Argument 0 is the word enabled; the command id is argument 1.
  const auto id = static_cast<CommandId>(d.Number(1));
  Print("enabled " + std::to_string(id) + " " + OnOff(main_->commands().IsEnabled(id)));
}

void BatchSession::PrintChecked(const Directive& d) {
  const auto id = static_cast<CommandId>(d.Number(1));
  Print("checked " + std::to_string(id) + " " + OnOff(main_->commands().IsChecked(id)));
}

void BatchSession::PrintClipboard(const Directive&) {
  // The C1 controls that stand for the undefined cp1250 bytes print as
  // those bytes, as document text does.
  std::u32string text =
      ToDocumentCharacters(platform_.GetClipboardText().value_or(""), TextEncoding::Utf8);
  // Only characters below 0xA0 can change: for higher ones byte_character equals c, so the
  // assignment leaves them as they are.
  for (char32_t& c : text) {
    const char32_t byte_character = c < 0xA0 ? Cp1250Character(static_cast<unsigned char>(c)) : c;
    if (IsEscapedByte(byte_character)) c = byte_character;
  }
  Print("clipboard " + QuoteCharacters(text));
}

void BatchSession::PrintUndo(const Directive&) {
  if (NeedsActive("undo")) Print(std::string("undo ") + YesNo(Active()->CanUndo()));
}

void BatchSession::PrintFile(const Directive& d) {
  std::error_code ec;
  const std::string path = OutsidePath(d, 1);
  std::ifstream in(path, std::ios::binary);
  // A path that cannot be opened or is not a regular file, such as a directory, prints file
  // missing.
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    Print("file missing");
    return;
  }
  // Binary mode reads every byte unchanged; QuoteCp1250 then quotes them as cp1250 text.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Print("file " + QuoteCp1250(bytes));
}

}  // namespace vix
