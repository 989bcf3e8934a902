/*
 * Implements the platform services with Qt: message boxes built from small lookup tables, template
 * dialogs, file and colour dialogs, popup menus, the clipboard and X11 selection with line-break
 * conversion, process launching, help and the busy cursor. The tables map the program's icons,
 * answers and button sets to Qt's, and the first row is the fallback for a value that is not
 * listed. Parent() prefers the active modal widget over the owner, so a box opened from inside a
 * dialog stacks on that dialog. busy_depth_ counts nested SetBusyCursor calls, and ShowMessage
 * reads it to lift the wait cursor while a box is up.
 */
#include "frontends/qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>

#include "editor/codepage.h"
#include "frontends/qt/desktop_association.h"
#include "frontends/qt/file_dialog.h"
#include "frontends/qt/help_viewer.h"
#include "frontends/qt/keyboard_leds.h"
#include "frontends/qt/popup_menu.h"
#include "frontends/qt/program_launch.h"
#include "frontends/qt/template_dialog.h"
#include "frontends/qt/work_input_filter.h"

namespace vix {
namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

struct IconRow {
  MessageIcon icon;
  QMessageBox::Icon qt;
};
constexpr IconRow kIcons[] = {
    {MessageIcon::None, QMessageBox::NoIcon},
    {MessageIcon::Exclamation, QMessageBox::Warning},
    {MessageIcon::Question, QMessageBox::Question},
    {MessageIcon::Information, QMessageBox::Information},
};

struct ButtonRow {
  MessageAnswer answer;
  QMessageBox::StandardButton qt;
  const char* text;
};
// Each answer's Qt button together with the caption that replaces Qt's own text on it.
constexpr ButtonRow kButtonTexts[] = {
    {MessageAnswer::Ok, QMessageBox::Ok, "OK"},
    {MessageAnswer::Cancel, QMessageBox::Cancel, "Storno"},
    {MessageAnswer::Yes, QMessageBox::Yes, "Ano"},
    {MessageAnswer::No, QMessageBox::No, "Ne"},
};

// The buttons of each kind of box, in order, and the default one; the last
// one answers a box closed without a button.
struct ButtonsRow {
  MessageButtons buttons;
  std::vector<MessageAnswer> answers;
  MessageAnswer default_answer;
};
const ButtonsRow kButtonSets[] = {
    {MessageButtons::Ok, {MessageAnswer::Ok}, MessageAnswer::Ok},
    {MessageButtons::OkCancel, {MessageAnswer::Ok, MessageAnswer::Cancel}, MessageAnswer::Ok},
    {MessageButtons::YesNo, {MessageAnswer::Yes, MessageAnswer::No}, MessageAnswer::Yes},
    {MessageButtons::YesNoCancel,
     {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel},
     MessageAnswer::Yes},
    {MessageButtons::YesNoDefaultNo, {MessageAnswer::Yes, MessageAnswer::No}, MessageAnswer::No},
};

// A value missing from kIcons shows no icon.
QMessageBox::Icon QtIcon(MessageIcon icon) {
  for (const IconRow& row : kIcons)
    if (row.icon == icon) return row.qt;
  return QMessageBox::NoIcon;
}

// An answer that is not listed falls back to the first row, the OK button.
const ButtonRow& ButtonOf(MessageAnswer answer) {
  for (const ButtonRow& row : kButtonTexts)
    if (row.answer == answer) return row;
  return kButtonTexts[0];
}

// A set that is not listed falls back to the first row, a lone OK.
const ButtonsRow& ButtonsOf(MessageButtons buttons) {
  for (const ButtonsRow& row : kButtonSets)
    if (row.buttons == buttons) return row;
  return kButtonSets[0];
}

// The colour is split into components and rebuilt through MakeRgb; FromQColor ignores the alpha
// channel.
QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Rgb FromQColor(const QColor& c) { return MakeRgb(c.red(), c.green(), c.blue()); }

// Document line breaks are CR LF; the desktop's are LF.
std::string ToDesktopLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

// Any LF, CR or CR LF becomes the document's CR LF.
std::string ToDocumentLineBreaks(std::string_view text) {
  std::string out;
  // Reserves about one extra byte per 16 for the added CRs; text with more breaks than that only
  // costs a regrowth.
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      // A CR LF pair is consumed as one break, so "a\r\nb" gets one CR LF, not two.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Built once, on first use, and shared by both lock queries.
const KeyboardLeds& Leds() {
  static const KeyboardLeds leds;
  return leds;
}

}  // namespace

// The translator is installed only when the catalogue loads; the unique_ptr keeps it alive as long
// as the platform.
QtPlatform::QtPlatform(QWidget* owner) : owner_(owner), qt_czech_(new QTranslator) {
  if (qt_czech_->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt_czech_.get());
}

QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::Parent() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner_;
}

MessageAnswer QtPlatform::ShowMessage(MessageIcon icon, MessageButtons buttons,
                                      std::string_view caption, std::string_view text) {
  QMessageBox box(QtIcon(icon), ToQString(caption), ToQString(ToDesktopLineBreaks(text)),
                  QMessageBox::NoButton, Parent());
  // Messages quote tags of the document; they are never markup.
  box.setTextFormat(Qt::PlainText);
  // Buttons are added in the set's order, each relabelled with its table caption.
  const std::vector<MessageAnswer>& answers = ButtonsOf(buttons).answers;
  for (MessageAnswer answer : answers) {
    const ButtonRow& row = ButtonOf(answer);
    box.addButton(row.qt)->setText(QString::fromUtf8(row.text));
  }
  // The default is looked up through the same tables, so YesNoDefaultNo makes No the default.
  box.setDefaultButton(ButtonOf(ButtonsOf(buttons).default_answer).qt);
  // A question in the middle of a long operation gets the ordinary pointer.
  if (busy_depth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  // Pops only the arrow override pushed just above, so the wait cursor returns while busy_depth_
  // is still positive.
  if (busy_depth_ > 0) QApplication::restoreOverrideCursor();
  const QAbstractButton* clicked = box.clickedButton();
  // Any click that matches none of the set's buttons, including no click, yields the set's last
  // answer: Cancel for YesNoCancel, No for YesNo.
  for (MessageAnswer answer : answers)
    if (clicked && clicked == box.button(ButtonOf(answer).qt)) return answer;
  return answers.back();
}

bool QtPlatform::RunDialog(const DialogTemplate& dialog, DialogValues& values) {
  TemplateDialog window(dialog, values, *this, Parent(), field_hooks_);
  return window.Run();
}

std::optional<std::string> QtPlatform::ChooseFile(FileDialogKind kind, std::string_view start) {
  return RunFileDialog(Parent(), kind, start, *this);
}

std::optional<Rgb> QtPlatform::ChooseColor(Rgb initial, std::array<Rgb, 16>& custom_colors) {
  // The caller's 16 custom colours go into Qt's shared slots before the dialog opens and are
  // copied back after it closes.
  for (int i = 0; i < int(custom_colors.size()); ++i)
    QColorDialog::setCustomColor(i, ToQColor(custom_colors[i]));
  QColorDialog dialog(ToQColor(initial), Parent());
  dialog.setWindowTitle(QString::fromUtf8("Výběr barvy"));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool ok = dialog.exec() == QDialog::Accepted;
  // The user may have changed the custom colours even when cancelling.
  for (int i = 0; i < int(custom_colors.size()); ++i)
    custom_colors[i] = FromQColor(QColorDialog::customColor(i));
  if (!ok) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

std::optional<CommandId> QtPlatform::TrackPopupMenu(std::string_view,
                                                    const std::vector<MenuItem>& items,
                                                    const PopupPlacement& placement) {
  // The frame is the owner's top-level window. With no owner, an empty QRect makes the frame
  // anchors fall back to the cursor.
  const QWidget* frame = owner_ ? owner_->window() : nullptr;
  const auto chosen = RunPopupMenu(Parent(), items, placement,
                                   frame ? frame->frameGeometry() : QRect(), popup_hooks_.hovered);
  // closed runs after the menu is gone, whether or not a command was chosen.
  if (popup_hooks_.closed) popup_hooks_.closed();
  return chosen;
}

void QtPlatform::Beep() { QApplication::beep(); }

bool QtPlatform::ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

std::optional<std::string> QtPlatform::GetClipboardText() {
  // Non-text clipboard content gives nothing rather than an empty string.
  if (!ClipboardHasText()) return std::nullopt;
  const QString text = QGuiApplication::clipboard()->text();
  return ToDocumentLineBreaks(text.toStdString());
}

bool QtPlatform::SetClipboardText(std::string_view utf8) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromStdString(ToDesktopLineBreaks(utf8)));
  return true;
}

void QtPlatform::OfferPrimarySelection(std::string_view utf8) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Where the desktop has no selection, the call simply returns and offers nothing.
  if (!clipboard || !clipboard->supportsSelection()) return;
  clipboard->setText(QString::fromStdString(ToDesktopLineBreaks(utf8)), QClipboard::Selection);
}

std::optional<std::string> QtPlatform::GetPrimarySelection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard || !clipboard->supportsSelection()) return std::nullopt;
  const QString text = clipboard->text(QClipboard::Selection);
  // An empty selection counts as none.
  if (text.isEmpty()) return std::nullopt;
  return ToDocumentLineBreaks(text.toStdString());
}

ClockTime QtPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  // The last field is hundredths of a second: 987 ms gives 98.
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec() / 10};
}

bool QtPlatform::Launch(std::string_view command_line, std::string_view working_directory) {
  const auto command = PlanLaunch(command_line);
  // A line that plans to nothing and a start that fails both give false.
  return command && StartDetached(*command, working_directory);
}

bool QtPlatform::OpenInBrowser(std::string_view target) {
  // The target is a single argument to xdg-open, started in the current directory; no shell parses
  // it.
  return StartDetached({"xdg-open", {std::string(target)}}, "");
}

bool QtPlatform::ShowHelp(std::string_view help_file, int context) {
  // The viewer is made on first use and kept; each call loads the file again before showing the
  // topic.
  if (!help_) help_ = std::make_unique<HelpViewer>();
  if (!help_->Load(ToQString(help_file))) return false;
  help_->ShowTopic(context, owner_);
  return true;
}

void QtPlatform::QuitHelp(std::string_view) {
  // Closes the viewer only if one was made; the file name is not used.
  if (help_) help_->close();
}

bool QtPlatform::Associate(std::string_view key, std::string_view value) {
  return WriteAssociation(UserAssociationPaths(), key, value);
}

// Ends the desktop session through the session manager; the call only
// returns when the session manager refused or is not there.
bool QtPlatform::ExitWindows() {
  const QString session = qEnvironmentVariable("XDG_SESSION_ID");
  // Without a session id there is no session to terminate.
  if (session.isEmpty()) return false;
  QProcess loginctl;
  loginctl.start("loginctl", {"terminate-session", session});
  constexpr int kWaitMs = 5000;
  // Success needs loginctl to finish within 5 s, exit normally and return 0; a timeout counts as
  // failure.
  return loginctl.waitForFinished(kWaitMs) && loginctl.exitStatus() == QProcess::NormalExit &&
         loginctl.exitCode() == 0;
}

void QtPlatform::SetBusyCursor(bool on) {
  if (on) {
    // Only the outermost on sets the override, and only the matching last off restores it: on, on,
    // off keeps the wait cursor, and one more off removes it. An off at depth 0 is ignored.
    if (busy_depth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_depth_ > 0 && --busy_depth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

bool QtPlatform::KeyPressedMeanwhile() {
  constexpr qint64 kEventsEveryMs = 20;
  // A check within 20 ms of the last one reports no key at once, so a key pressed in that window
  // is seen at the next check that does process events.
  if (since_events_.isValid() && since_events_.elapsed() < kEventsEveryMs) return false;
  since_events_.start();
  // The filter is installed on the application only for this one processEvents, so KeyPressed
  // reflects just the events delivered here.
  WorkInputFilter filter;
  qApp->installEventFilter(&filter);
  QApplication::processEvents();
  qApp->removeEventFilter(&filter);
  return filter.KeyPressed();
}

bool QtPlatform::CapsLockOn() { return Leds().CapsLockOn(); }
bool QtPlatform::NumLockOn() { return Leds().NumLockOn(); }

}  // namespace vix
