/*
 * Answers a batch script's questions from per-kind queues that QueueAnswer fills as directives are
 * read, and records each question and outside effect as one transcript line through Print.
 * Message, file, colour and popup answers are taken first in, first out; dialog answers are taken
 * by matching template name, so answers for different dialogs may be queued in any order. A queued
 * answer is checked against its question, and a misfit throws ScriptError carrying the directive's
 * line. The four outside services consult a count per service that each `fail` directive raises by
 * one.
 */
#include "frontends/batch/batch_platform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "frontends/batch/dialog_show.h"
#include "frontends/batch/file_answer.h"
#include "resources/menu_item.h"
#include "tools/file_dialog_model.h"

namespace vix {
namespace {

// Pairs a script word with the answer it names; AnswerOf matches it exactly, so case counts.
struct AnswerWord {
  const char* word;
  MessageAnswer answer;
};
constexpr std::array<AnswerWord, 4> kAnswerWords = {{{"ok", MessageAnswer::Ok},
                                                     {"cancel", MessageAnswer::Cancel},
                                                     {"yes", MessageAnswer::Yes},
                                                     {"no", MessageAnswer::No}}};

MessageAnswer AnswerOf(const std::string& word) {
  return std::find_if(kAnswerWords.begin(), kAnswerWords.end(),
                      [&](const AnswerWord& a) { return word == a.word; })
      ->answer;
}

// The buttons of each kind of message box, the first one taken when the
// script gave no answer.
struct ButtonsRow {
  MessageButtons buttons;
  // Unfilled slots stay empty optionals, which never compare equal to an answer in Fits.
  std::array<std::optional<MessageAnswer>, 3> answers;
};
constexpr auto kButtons = std::to_array<ButtonsRow>({
    {MessageButtons::Ok, {MessageAnswer::Ok}},
    {MessageButtons::OkCancel, {MessageAnswer::Cancel, MessageAnswer::Ok}},
    {MessageButtons::YesNo, {MessageAnswer::No, MessageAnswer::Yes}},
    {MessageButtons::YesNoCancel, {MessageAnswer::Cancel, MessageAnswer::Yes, MessageAnswer::No}},
    {MessageButtons::YesNoDefaultNo, {MessageAnswer::No, MessageAnswer::Yes}},
});

const ButtonsRow& RowOf(MessageButtons buttons) {
  return *std::find_if(kButtons.begin(), kButtons.end(),
                       [&](const ButtonsRow& r) { return r.buttons == buttons; });
}

bool Fits(MessageAnswer answer, MessageButtons buttons) {
  const auto& answers = RowOf(buttons).answers;
  return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

ClockTime LocalTime() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  ClockTime c;
  c.year = tm.tm_year + 1900, c.month = tm.tm_mon + 1, c.day = tm.tm_mday;
  c.hour = tm.tm_hour, c.minute = tm.tm_min, c.second = tm.tm_sec;
  // ms % 1000 is the millisecond within the second; 789 gives 78 hundredths.
  c.hundredths = int(ms % 1000 / 10);
  return c;
}

// The item of a menu or its submenus that sends `command`.
const MenuItem* FindItem(const std::vector<MenuItem>& items, CommandId command) {
  for (const MenuItem& item : items) {
    // An item with children is only searched, never matched itself, and separators are skipped
    // even if their command matches.
    if (!item.children.empty()) {
      if (const MenuItem* found = FindItem(item.children, command)) return found;
    } else if (!(item.flags & kMenuSeparator) && item.command == command) {
      return &item;
    }
  }
  return nullptr;
}

// The words of `fail`, in the order of BatchPlatform::Service.
constexpr auto kServiceWords =
    std::to_array<std::string_view>({"launch", "browser", "associate", "exitwindows"});

template <typename T>
T PopFront(std::deque<T>& queue) {
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

// Each answer keeps its directive's line so a misfit found later can be reported there.
bool BatchPlatform::QueueAnswer(const Directive& d) {
  if (d.name == "answer") {
    messages_.push_back({d.line, AnswerOf(d.Text(0))});
  } else if (d.name == "dialog") {
    dialogs_.push_back(MakeDialogAnswer(d));
  } else if (d.name == "file") {
    // `file cancel` and `popup cancel` queue an empty value that cancels their question.
    files_.push_back({d.line, d.Is(0, "cancel") ? std::nullopt : std::optional(d.Path(0))});
  } else if (d.name == "color") {
    colors_.push_back({d.line, ParseHexColor(d.Text(0))});
  } else if (d.name == "fail") {
    // A word's position in kServiceWords is its Service index; each `fail` adds one failure to
    // that service's count.
    const auto word = std::ranges::find(kServiceWords, d.Text(0));
    ++failures_.at(std::size_t(word - kServiceWords.begin()));
  } else if (d.name == "popup") {
    popups_.push_back(
        {d.line, d.Is(0, "cancel") ? std::nullopt : std::optional(CommandId(d.Number(0)))});
  } else {
    return false;
  }
  return true;
}

void BatchPlatform::Print(const std::string& line) { out_ << line << '\n'; }

void BatchPlatform::PrintControls(const DialogTemplate& dialog, const DialogValues& values,
                                  SettingKind what) {
  const auto lines =
      what == SettingKind::Show ? ControlLines(dialog, values) : ButtonLines(dialog, values);
  for (const std::string& line : lines) Print(line);
}

// Each queued failure is spent by one call, so two `fail launch` make the next two launches fail.
bool BatchPlatform::TakeFailure(Service service) {
  int& queued = failures_.at(std::size_t(service));
  if (queued == 0) return false;
  --queued;
  return true;
}

MessageAnswer BatchPlatform::ShowMessage(MessageIcon icon, MessageButtons buttons,
                                         std::string_view caption, std::string_view text) {
  // Starts from the row's default and keeps it when no answer is queued.
  MessageAnswer answer = *RowOf(buttons).answers.front();
  Answered answered = Answered::No;
  if (!messages_.empty()) {
    // The next queued answer is taken whatever box asks, so answers must be queued in the order
    // the boxes appear.
    QueuedMessage queued = PopFront(messages_);
    if (!Fits(queued.answer, buttons))
      throw ScriptError(queued.line, "answer " + MessageAnswerWord(queued.answer) +
                                         " does not fit the message box " + QuoteUtf8(caption) +
                                         ' ' + QuoteUtf8(text) + " (" +
                                         MessageButtonsWord(buttons) + ")");
    answer = queued.answer;
    answered = Answered::Yes;
  }
  Print(MessageLine(icon, buttons, caption, text, answer, answered));
  return answer;
}

std::optional<DialogAnswer> BatchPlatform::TakeDialogAnswer(std::string_view name) {
  // The first queued answer for this template by name; answers for other templates stay queued in
  // order.
  auto it = std::find_if(dialogs_.begin(), dialogs_.end(),
                         [&](const DialogAnswer& a) { return SameDialogName(a.name, name); });
  if (it == dialogs_.end()) return std::nullopt;
  DialogAnswer answer = std::move(*it);
  dialogs_.erase(it);
  return answer;
}

// OK closes the dialog unless it is grey or a check refuses it.
bool BatchPlatform::PressOk(const DialogTemplate& dialog, DialogValues& values) {
  if (!values.Enabled(kIdOk)) return false;
  std::optional<std::string> refusal;
  // The range check comes first; the dialog's own check runs only when all ranges pass.
  if (auto range = CheckRanges(dialog, values))
    refusal = range->message;
  else if (dialog.on_ok)
    refusal = dialog.on_ok(values);
  if (!refusal) return true;
  // The refusal box is an ordinary message box, so it consumes the next queued `answer`; only Ok
  // fits it.
  ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kValidatorCaption, *refusal);
  return false;
}

bool BatchPlatform::RunDialog(const DialogTemplate& dialog, DialogValues& values) {
  // Kept to restore the values when the dialog ends without a successful OK.
  const DialogValues before = values;
  bool ok = false, answered = false;
  while (auto answer = TakeDialogAnswer(dialog.name)) {
    answered = true;
    for (const DialogSetting& s : answer->settings) {
      // `show` and `buttons` only print; every other setting changes the values, with the answer's
      // line for errors.
      if (s.kind == SettingKind::Show || s.kind == SettingKind::Buttons)
        PrintControls(dialog, values, s.kind);
      else
        ApplySetting(dialog, values, s, *this, answer->line);
    }
    // An answer without OK cancels at once; a refused OK loops to the next answer for this
    // template.
    if (!answer->ok) break;
    if ((ok = PressOk(dialog, values))) break;
  }
  // At start-up an unanswered About box counts as answered with OK.
  if (!answered && starting_up_ && SameDialogName(dialog.name, "About")) ok = answered = true;
  if (!ok) values = before;
  Print(DialogLine(dialog.name, dialog.caption, ok, answered ? Answered::Yes : Answered::No));
  return ok;
}

std::optional<std::string> BatchPlatform::ChooseFile(FileDialogKind kind, std::string_view start) {
  FileDialogModel dialog(kind, start, *this);
  std::optional<std::string> path;
  Answered answered = Answered::No;
  // Each queued `file` entry is typed in until one yields a path; a cancel entry ends the dialog
  // with no path but still answered.
  while (!path && !files_.empty()) {
    auto queued = PopFront(files_);
    answered = Answered::Yes;
    if (!queued.value) break;
    path = TypeFileAnswer(dialog, *queued.value);
  }
  Print(FileLine(kind, start, path, answered));
  if (path && kind == FileDialogKind::Image) Print(InfoLine(dialog.ShowInfoLine(*path)));
  return path;
}

// The custom colours are left as they are.
std::optional<Rgb> BatchPlatform::ChooseColor(Rgb initial, std::array<Rgb, 16>&) {
  std::optional<Rgb> chosen;
  Answered answered = colors_.empty() ? Answered::No : Answered::Yes;
  if (!colors_.empty()) chosen = PopFront(colors_).value;
  Print(ColorLine(initial, chosen, answered));
  return chosen;
}

// Only an item the menu shows in black can be chosen.
std::optional<CommandId> BatchPlatform::TrackPopupMenu(std::string_view menu_name,
                                                       const std::vector<MenuItem>& items,
                                                       const PopupPlacement&) {
  std::optional<CommandId> chosen;
  Answered answered = popups_.empty() ? Answered::No : Answered::Yes;
  if (!popups_.empty()) {
    auto queued = PopFront(popups_);
    chosen = queued.value;
    // Only a chosen command is looked up; a cancel prints without checks.
    const MenuItem* item = chosen ? FindItem(items, *chosen) : nullptr;
    std::string what =
        "popup " + std::string(menu_name) + ": item " + std::to_string(chosen.value_or(0));
    // A chosen command must be a non-separator item of the menu or its submenus, and not grey.
    if (chosen && !item) throw ScriptError(queued.line, what + " is not in the menu");
    if (item && (item->flags & kMenuGrey)) throw ScriptError(queued.line, what + " is grey");
  }
  Print(PopupLine(menu_name, chosen, answered));
  return chosen;
}

void BatchPlatform::Beep() { Print(kBeepLine); }

// Always succeeds; the text stays in this object for GetClipboardText.
bool BatchPlatform::SetClipboardText(std::string_view utf8) {
  clipboard_ = std::string(utf8);
  return true;
}

// Once FixClock has run, every call returns that same time.
ClockTime BatchPlatform::Now() { return fixed_clock_ ? *fixed_clock_ : LocalTime(); }

bool BatchPlatform::Launch(std::string_view command_line, std::string_view working_directory) {
  Print(LaunchLine(command_line, working_directory));
  // The line is printed whether or not a failure is queued.
  return !TakeFailure(Service::Launch);
}

bool BatchPlatform::OpenInBrowser(std::string_view target) {
  Print(BrowserLine(target));
  return !TakeFailure(Service::Browser);
}

bool BatchPlatform::ShowHelp(std::string_view, int context) {
  Print(HelpLine(context));
  return true;
}

void BatchPlatform::QuitHelp(std::string_view) { Print(kHelpQuitLine); }

bool BatchPlatform::Associate(std::string_view key, std::string_view value) {
  Print(AssociateLine(key, value));
  return !TakeFailure(Service::Associate);
}

bool BatchPlatform::ExitWindows() {
  Print(kExitWindowsLine);
  return !TakeFailure(Service::ExitWindows);
}

}  // namespace vix
