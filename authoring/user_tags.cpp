/*
 * Turns parsed user tags into the user tag popup menu, inserts a chosen entry into a document, and
 * reads and writes the tag file itself. Build stores the entries that Insert later looks up by
 * command id, so Insert does nothing until Build has run once. ReadUserTagFile hands back cp1250
 * bytes whatever the file was saved in, ready for ParseUserTags.
 */
#include "authoring/user_tags.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "authoring/insertion.h"
#include "editor/codepage.h"
#include "editor/document_window.h"
#include "editor/encoding_detection.h"
#include "platform/command_ids.h"
#include "platform/file_system.h"

namespace vix {
namespace {

// Where the menu opens: below the left toolbar's first buttons, lower for a
// short menu.
constexpr int kMenuLeft = 3, kMenuTop = 71, kShortMenuTop = 171;
// Fewer entries than this (0 to 7) open the menu at kShortMenuTop; eight or more open it at
// kMenuTop.
constexpr std::size_t kShortMenuItems = 8;

// A hundred entries fit many times over; a larger file is read this far.
constexpr std::size_t kMaxTagFileBytes = 1 << 20;

// The whole text an entry inserts around an empty selection.
std::size_t InsertedLength(const UserTag& tag) {
  std::size_t length = tag.text.size();
  // Example: tag B, parameters x=1 and text hi give 2 + (2*1 + 5) + (1 + 3) = 13, the length of <B
  // x=1></B> together with hi.
  if (!tag.tag_name.empty()) length += 2 * tag.tag_name.size() + 5;  // "<" ">" "</" ">"
  if (!tag.parameters.empty()) length += 1 + tag.parameters.size();
  return length;
}

}  // namespace

PopupMenu UserTagTable::Build(std::vector<UserTag> tags) {
  PopupMenu menu{.name = "usertags"};
  // Item i gets command kFirstUserTag + i, which Insert turns back into index i.
  for (std::size_t i = 0; i < tags.size(); ++i)
    menu.items.push_back({.text = Cp1250ToUtf8(tags[i].menu_name),
                          .command = static_cast<CommandId>(cmd::kFirstUserTag + i)});
  menu.placement = {PopupPlacement::Anchor::FrameTopLeft, kMenuLeft,
                    tags.size() < kShortMenuItems ? kShortMenuTop : kMenuTop};
  tags_ = std::move(tags);
  return menu;
}

void UserTagTable::Insert(DocumentWindow* doc, CommandId command) const {
  // Commands below the first user tag id, and any command before Build, are ignored; one past the
  // table's end is caught next.
  if (!doc || !tags_ || command < cmd::kFirstUserTag) return;
  const std::size_t n = command - cmd::kFirstUserTag;
  if (n >= tags_->size()) return;
  const UserTag& tag = (*tags_)[n];
  // The pieces go in one after another; they fit together or not at all.
  if (!RoomFor(*doc, InsertedLength(tag))) return;
  if (!tag.tag_name.empty()) {
    const bool has_parameters = !tag.parameters.empty();
    WrapInTag(doc, tag.tag_name, has_parameters ? 1 : 0);
    if (has_parameters) {
      InsertLiteral(doc, " " + tag.parameters, 0);
      StepCaretRight(doc);
    }
  }
  InsertLiteral(doc, tag.text, 0);
}

std::optional<std::string> ReadUserTagFile(FileSystem& files, std::string_view path) {
  const std::unique_ptr<FileReader> reader = files.OpenForReading(path);
  if (!reader) return std::nullopt;
  std::string bytes;
  char piece[4096];
  while (bytes.size() < kMaxTagFileBytes) {
    // Each read asks for at most what is left below the byte limit, so the result never passes
    // kMaxTagFileBytes; a failed read gives nothing rather than a partial file.
    const auto got = reader->Read(piece, std::min(sizeof piece, kMaxTagFileBytes - bytes.size()));
    if (!got) return std::nullopt;
    if (*got == 0) break;
    bytes.append(piece, *got);
  }
  const DocumentEncoding encoding = DetectEncoding(bytes);
  if (encoding.text == TextEncoding::Cp1250) return bytes;
  // Any other detected encoding is read as UTF-8, with a leading byte order mark dropped first.
  std::string_view utf8 = bytes;
  if (utf8.starts_with(kUtf8ByteOrderMark)) utf8.remove_prefix(kUtf8ByteOrderMark.size());
  return Utf8ToCp1250WithReferences(utf8);
}

bool WriteUserTagTemplate(FileSystem& files, std::string_view path) {
  const std::filesystem::path file(path);
  std::error_code ec;
  // A failed directory creation is not reported here; it shows up as the open below failing.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::unique_ptr<FileWriter> writer = files.OpenForReplacing(path);
  return writer && writer->Write(UserTagTemplate()) && writer->Commit();
}

}  // namespace vix
