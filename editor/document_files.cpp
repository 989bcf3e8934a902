#include "editor/document_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "dialogs/app_settings.h"
#include "editor/encoding_detection.h"
#include "editor/reader_stream.h"
#include "editor/status_report.h"
#include "editor/text_view.h"
#include "platform/busy_cursor.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDetectBytes = 1000;
// The encoding is found from the bytes a document can take at most.
constexpr std::size_t kEncodingScanBytes = 4 * kMaxTextLength;
constexpr std::size_t kDosReadPiece = 1024;
constexpr std::size_t kUnixReadPiece = 1000;
constexpr std::size_t kWritePiece = 1024;
// Reading stops here: a byte beyond it could only find room in the text if
// most bytes before it had given no character at all (NUL bytes, stray CRs).
// A UTF-8 character takes up to four bytes.
constexpr std::uintmax_t ReadBound(TextEncoding encoding) {
  return (encoding == TextEncoding::Utf8 ? 8u : 2u) * kMaxTextLength;
}
constexpr const char* kQuestionCaption = "Vix";
// A piece keeps at least this much when its trailing line ends are dropped.
constexpr std::size_t kKeptUnixTail = 5;
const std::u32string kEightSpaces(8, U' ');

void ShowMessage(Platform& platform, std::string_view caption, const std::string& text) {
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, caption, text);
}

void ShowIncompleteLoad(Platform& platform, const std::string& name) {
  ShowMessage(platform, kOpenCaption, "Soubor " + name + " se nepodařilo otevřít celý.");
}

void ShowWriteError(Platform& platform) {
  ShowMessage(platform, kWriteErrorCaption,
              "Soubor se nepodařilo uložit celý. Uzavřete nepotřebné soubory nebo se pokuste "
              "soubor zkrátit.");
}

// Each of these questions overwrites or discards something on Yes, so No
// is the default button.
bool AskYesNo(Platform& platform, const std::string& text) {
  return platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNoDefaultNo,
                              kQuestionCaption, text) == MessageAnswer::Yes;
}

// Copies `from` to `to` through a temporary file: the old `to` stays until
// the copy is whole.
bool CopyWhole(FileSystem& files, const std::string& from, const std::string& to) {
  const std::unique_ptr<FileReader> reader = files.OpenForReading(from);
  const std::unique_ptr<FileWriter> writer = reader ? files.OpenForReplacing(to, from) : nullptr;
  if (!writer) return false;
  std::string buffer(64 * 1024, '\0');
  for (;;) {
    const std::optional<std::size_t> got = reader->Read(buffer.data(), buffer.size());
    if (!got) return false;
    if (*got == 0) return writer->Commit();
    if (!writer->Write(std::string_view(buffer.data(), *got))) return false;
  }
}

// LF becomes CR LF; CR and NUL bytes are dropped.
std::string UnixToMemory(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    if (c == '\n')
      out += "\r\n";
    else if (c != '\r' && c != '\0')
      out += c;
  }
  return out;
}

// The last piece of a UNIX file loses its trailing line ends, so that the
// document does not end in empty lines the writer would add back.
void DropTrailingLineEnds(std::string& piece) {
  while (piece.size() > kKeptUnixTail && piece.ends_with("\r\n")) piece.resize(piece.size() - 2);
}

// Every TAB becomes eight spaces, from the first on, as long as the text
// stays within kMaxTextLength; the tabs after that stay as they are.
struct TabExpansion {
  std::size_t expanded = 0;
  std::size_t caret = 0;                  // after the last expanded tab
  std::optional<std::size_t> first_left;  // the first tab that did not fit
};
TabExpansion ExpandTabs(std::u32string& text) {
  TabExpansion result;
  if (text.find(U'\t') == std::u32string::npos) return result;  // the common case
  const auto tabs = static_cast<std::size_t>(std::count(text.begin(), text.end(), U'\t'));
  const std::size_t growth = kEightSpaces.size() - 1;
  const std::size_t fitting = std::min(tabs, (kMaxTextLength - text.size()) / growth);
  std::u32string out;
  out.reserve(text.size() + fitting * growth);
  for (char32_t c : text) {
    if (c == '\t' && result.expanded < fitting) {
      out += kEightSpaces;
      result.caret = out.size();
      ++result.expanded;
      continue;
    }
    if (c == '\t' && !result.first_left) result.first_left = out.size();
    out += c;
  }
  text = std::move(out);
  return result;
}

// CR LF becomes LF; everything else is written as it is.
std::string MemoryToUnix(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Each line ends with an LF in a UNIX file, the last one included; a final
// CR LF of the text already gives the last line its LF.
bool NeedsFinalLf(std::string_view text) { return !text.ends_with("\r\n"); }

// A write piece never ends between the CR and the LF of a line break.
std::size_t PieceEnd(std::string_view text, std::size_t pos) {
  std::size_t end = std::min(pos + kWritePiece, text.size());
  if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n') ++end;
  return end;
}

bool IsBackupName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string ext(name.substr(dot));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".bak";
}

// The length of an incomplete UTF-8 sequence at the end of `bytes`: the
// bytes that belong with what follows them.
std::size_t IncompleteUtf8Tail(std::string_view bytes) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

std::string ReadHead(FileReader& reader, std::uintmax_t size) {
  ReaderStream in(reader);
  std::string head(static_cast<std::size_t>(size), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

fs::path CanonicalPath(std::string_view name) {
  std::error_code ec;
  fs::path path = fs::weakly_canonical(fs::path(AbsoluteDocumentPath(name)), ec);
  return ec ? fs::path(AbsoluteDocumentPath(name)) : path;
}

}  // namespace

LineEndStyle DetectLineEndStyle(std::string_view head) {
  head = head.substr(0, kDetectBytes);
  const std::size_t first = head.find_first_of("\r\n");
  return first != std::string_view::npos && head[first] == '\n' ? LineEndStyle::Unix
                                                                : LineEndStyle::Dos;
}

std::string BackupName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  const bool has_extension = dot != std::string_view::npos && dot + 4 >= name.size() &&
                             name.find('/', dot) == std::string_view::npos;
  return std::string(has_extension ? name.substr(0, dot) : name) + ".bak";
}

std::string AbsoluteDocumentPath(std::string_view name) {
  if (name.empty()) return {};
  std::error_code ec;
  fs::path path = fs::absolute(fs::path(name), ec);
  if (ec) path = fs::path(name);
  std::string normal = path.lexically_normal().string();
  // "dir/" names the same thing as "dir"; keep the root itself.
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool SameDocumentFile(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  return CanonicalPath(a) == CanonicalPath(b);
}

void ToggleLineEndStyle(DocumentWindow& doc) {
  doc.SetStyle(doc.Style() == LineEndStyle::Dos ? LineEndStyle::Unix : LineEndStyle::Dos);
}

void DocumentFiles::ShowProgress(std::uintmax_t done, std::uintmax_t total) {
  if (total > 0) status_.ShowProgress(static_cast<int>(done * 100 / total));
}

bool DocumentFiles::ReadFile(DocumentWindow& doc) {
  const std::string name = doc.FileName();
  if (name.empty()) return false;
  const BusyCursor busy(doc.platform());
  status_.ShowText("Otevírání " + name + "...");
  FileSystem& files = doc.platform().Files();
  const FileInfo info = files.Stat(name);
  if (info.kind == FileKind::Missing) {
    doc.SetUntitled(false);  // the first save creates the file under this name
    doc.Disk() = {false, info};
    return false;
  }
  // The head is read on its own: the stream cannot go back to the start.
  std::unique_ptr<FileReader> head_reader, reader;
  if (info.kind == FileKind::Regular) head_reader = files.OpenForReading(name);
  if (head_reader) reader = files.OpenForReading(name);
  if (!reader) {
    ShowMessage(doc.platform(), kOpenCaption, "Soubor " + name + " se nepodařilo otevřít.");
    doc.SetFileName("");
    doc.SetUntitled(true);
    return false;
  }
  std::uintmax_t size = info.size;
  std::string head = ReadHead(*head_reader, std::min<std::uintmax_t>(size, kEncodingScanBytes));
  head_reader.reset();
  if (head.size() < size) head.resize(head.size() - IncompleteUtf8Tail(head));
  const DocumentEncoding encoding = DetectEncoding(head);
  doc.SetEncoding(encoding);
  ReaderStream in(*reader);
  if (encoding.byte_order_mark) {
    // The mark is no part of the text; the save writes it again.
    in.ignore(static_cast<std::streamsize>(kUtf8ByteOrderMark.size()));
    head.erase(0, kUtf8ByteOrderMark.size());
    size -= kUtf8ByteOrderMark.size();
  }
  const bool complete = DetectLineEndStyle(head) == LineEndStyle::Dos ? ReadDosFile(doc, in, size)
                                                                      : ReadUnixFile(doc, in, size);
  doc.Disk() = {!complete, info};
  return true;
}

DocumentFiles::Appended DocumentFiles::AppendPieces(Platform& platform, std::u32string& text,
                                                    std::istream& in, std::size_t piece_size,
                                                    std::uintmax_t size, TextEncoding encoding,
                                                    const PieceConverter& convert) {
  Appended result;
  std::string piece(piece_size, '\0');
  std::string carried;  // the start of a UTF-8 sequence the last piece cut
  std::uintmax_t done = 0;
  bool whole = true;
  while (in.read(piece.data(), static_cast<std::streamsize>(piece_size)).gcount() > 0) {
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    done += got;
    // NUL bytes never reach the text: the file holds more than is shown.
    if (std::string_view(piece.data(), got).find('\0') != std::string_view::npos) whole = false;
    const bool last = in.peek() == std::char_traits<char>::eof();
    std::string bytes = carried + piece.substr(0, got);
    carried.clear();
    if (encoding == TextEncoding::Utf8 && !last) {
      carried = bytes.substr(bytes.size() - IncompleteUtf8Tail(bytes));
      bytes.resize(bytes.size() - carried.size());
    }
    const std::string converted = convert(bytes, last);
    const std::u32string characters = DecodeText(converted, {encoding, false});
    if (text.size() + characters.size() > kMaxTextLength) {
      platform.Beep();  // as the document refuses an insertion past its limit
      return result;
    }
    text += characters;
    result.kept_bytes += converted.size();
    ShowProgress(done, size);
    if (!last && done >= ReadBound(encoding)) return result;
  }
  result.whole = whole && !in.bad();
  return result;
}

bool DocumentFiles::ReadDosFile(DocumentWindow& doc, std::istream& in, std::uintmax_t size) {
  std::u32string text;
  // Each piece ends at its first NUL.
  const Appended appended = AppendPieces(
      doc.platform(), text, in, kDosReadPiece, size, doc.Encoding().text,
      [](std::string_view bytes, bool) { return std::string(bytes.substr(0, bytes.find('\0'))); });
  const bool cut = !appended.whole || size > appended.kept_bytes + 2u;
  const TabExpansion tabs = ExpandTabs(text);
  const auto caret = static_cast<std::uint16_t>(tabs.caret);
  doc.BeginEdit();  // the view hears of the new text once
  doc.ReplaceText(text, caret, caret);
  doc.SetUntitled(false);
  // Expanded tabs changed the file's text; the document says so.
  if (tabs.expanded == 0) doc.ClearModified();
  if (tabs.first_left)
    doc.SetSelection(static_cast<std::uint16_t>(*tabs.first_left),
                     static_cast<std::uint16_t>(*tabs.first_left + 1));
  doc.SetStyle(LineEndStyle::Dos);
  doc.EndEdit();
  if (cut) ShowIncompleteLoad(doc.platform(), doc.FileName());
  if (tabs.first_left) doc.platform().Beep();  // the first tab that did not fit
  return !cut;
}

bool DocumentFiles::ReadUnixFile(DocumentWindow& doc, std::istream& in, std::uintmax_t size) {
  std::u32string text;
  const bool complete =
      AppendPieces(doc.platform(), text, in, kUnixReadPiece, size, doc.Encoding().text,
                   [](std::string_view bytes, bool last) {
                     std::string converted = UnixToMemory(bytes);
                     if (last) DropTrailingLineEnds(converted);
                     return converted;
                   })
          .whole;
  doc.BeginEdit();
  doc.ReplaceText(text, 0, 0);
  doc.SetUntitled(false);
  doc.ClearModified();
  doc.SetStyle(LineEndStyle::Unix);
  doc.EndEdit();
  if (!complete) ShowIncompleteLoad(doc.platform(), doc.FileName());
  return complete;
}

bool DocumentFiles::WriteFile(DocumentWindow& doc) {
  const BusyCursor busy(doc.platform());
  const std::string text = doc.Text();
  const bool unix_style = doc.Style() == LineEndStyle::Unix;
  const bool byte_order_mark = doc.Encoding().byte_order_mark;
  status_.ShowText("Ukládání " + doc.FileName() + "...");
  const std::unique_ptr<FileWriter> file = doc.platform().Files().OpenForReplacing(doc.FileName());
  bool ok = file != nullptr;
  if (ok && byte_order_mark) ok = file->Write(kUtf8ByteOrderMark);
  for (std::size_t pos = 0; ok && pos < text.size();) {
    const std::size_t end = PieceEnd(text, pos);
    const std::string_view piece = std::string_view(text).substr(pos, end - pos);
    ok = unix_style ? file->Write(MemoryToUnix(piece)) : file->Write(piece);
    pos = end;
    ShowProgress(pos, text.size());
  }
  if (ok && unix_style && NeedsFinalLf(text)) ok = file->Write("\n");
  if (!ok || !file->Commit()) {
    ShowWriteError(doc.platform());
    return false;
  }
  doc.SetUntitled(false);
  doc.ClearModified();
  doc.Disk() = {false, doc.platform().Files().Stat(doc.FileName())};
  return true;
}

bool DocumentFiles::Save(DocumentWindow& doc) {
  if (doc.IsUntitled() || doc.FileName().empty()) return SaveAs(doc);
  if (ChangedOnDisk(doc) &&
      !AskYesNo(doc.platform(),
                "Soubor " + doc.FileName() + " byl mezitím změněn jiným programem. Přepsat?"))
    return false;
  if (doc.Disk().incomplete &&
      !AskYesNo(doc.platform(), "Soubor " + doc.FileName() +
                                    " nebyl otevřen celý, uložením se zkrátí. Přesto přepsat?"))
    return SaveAs(doc);
  MakeBackup(doc.platform().Files(), doc.FileName());
  return WriteFile(doc);
}

void DocumentFiles::ReloadIfChanged(TextView& view) {
  DocumentWindow& doc = view.Document();
  if (doc.IsUntitled() || !ChangedOnDisk(doc)) return;
  const FileInfo now = doc.platform().Files().Stat(doc.FileName());
  // A file gone or no longer readable is left to the next save's question.
  if (now.kind != FileKind::Regular) return;
  std::optional<FileInfo>& declined = doc.Disk().declined;
  if (declined && declined->SameStamp(now)) return;
  if (doc.IsModified() &&
      !AskYesNo(doc.platform(), "Soubor " + doc.FileName() +
                                    " byl mezitím změněn jiným programem. Načíst jej znovu a "
                                    "zahodit provedené změny?")) {
    declined = now;
    return;
  }
  const std::uint16_t line = doc.GetLineFromPos(doc.SelStart());
  if (ReadFile(doc)) view.SetTopLine(0);
  const std::uint16_t last =
      static_cast<std::uint16_t>(std::max(doc.GetLineCount(), std::uint16_t{1}) - 1);
  const std::uint16_t pos = doc.GetLineStart(std::min(line, last));
  doc.SetSelection(pos, pos);
  view.ScrollCaretIntoView();
}

bool DocumentFiles::ChangedOnDisk(const DocumentWindow& doc) const {
  const std::optional<FileInfo>& stamp = doc.Disk().stamp;
  return stamp && !doc.FileName().empty() &&
         !doc.platform().Files().Stat(doc.FileName()).SameStamp(*stamp);
}

bool DocumentFiles::SaveAs(DocumentWindow& doc) {
  const auto chosen = doc.platform().ChooseFile(FileDialogKind::Save, "*.htm");
  if (!chosen || chosen->empty()) return false;
  const std::string name = AbsoluteDocumentPath(*chosen);
  if (!ConfirmOverwrite(doc.platform(), name)) return false;
  doc.SetFileName(name);
  return WriteFile(doc);
}

bool DocumentFiles::SaveAsStyle(DocumentWindow& doc, LineEndStyle style) {
  const LineEndStyle old_style = doc.Style();
  doc.SetStyle(style);
  if (SaveAs(doc)) return true;
  doc.SetStyle(old_style);
  return false;
}

bool DocumentFiles::ConfirmOverwrite(Platform& platform, const std::string& name) const {
  // A FIFO, device or directory is never replaced; say so before asking.
  const FileKind kind = platform.Files().Stat(name).kind;
  if (kind != FileKind::Missing && kind != FileKind::Regular) {
    ShowWriteError(platform);
    return false;
  }
  std::error_code ec;
  if (fs::exists(fs::symlink_status(name, ec))) {
    const MessageAnswer answer =
        platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel, "Ukládání",
                             "Soubor existuje. Zaměnit?");
    if (answer != MessageAnswer::Yes) return false;
  }
  MakeBackup(platform.Files(), name);
  return true;
}

void DocumentFiles::MakeBackup(FileSystem& files, const std::string& name) const {
  if (!settings_.backup_files || IsBackupName(name)) return;
  if (files.Stat(name).kind != FileKind::Regular) return;
  // A copy, not a rename: the file itself stays in place (a link stays a
  // link) until the atomic write replaces its content; the old backup
  // stays until the new one is whole.
  CopyWhole(files, name, BackupName(name));
}

bool DocumentFiles::ConfirmClose(DocumentWindow& doc) {
  if (!doc.IsModified()) return true;
  const std::string text = doc.FileName().empty()
                               ? std::string("Nepojmenovaný soubor byl změněn. Uložit?")
                               : "Soubor \"" + doc.FileName() + "\" byl změněn.  Uložit?";
  switch (doc.platform().ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel,
                                     "Soubor změněn", text)) {
    case MessageAnswer::Yes:
      return Save(doc);
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

}  // namespace vix
