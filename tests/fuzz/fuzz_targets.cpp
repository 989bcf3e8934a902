/*
 * Runs each fuzz input through one of the program's parsers or readers, using in-memory files and
 * fake platform objects, and checks the result with Require or std::abort. A broken rule therefore
 * ends the process, where the fuzzer records the input. The configuration and document targets
 * compare a second pass with the first. The picture and dBase readers run over FileBytes wrappers
 * that abort on a read the target forbids. The document and user tag targets share CheckContracts.
 */
#include "tests/fuzz/fuzz_targets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/configuration_format.h"
#include "authoring/user_tags.h"
#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "editor/document_window.h"
#include "editor/status_report.h"
#include "frontends/batch/batch_script.h"
#include "platform/command_ids.h"
#include "tests/fuzz/memory_file_system.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/memory_file_bytes.h"
#include "tools/dbf_memo.h"
#include "tools/dbf_table.h"
#include "tools/image_header.h"

namespace vix::fuzz {

// Only input that decodes cleanly goes on. Encoding that result and decoding it again must succeed
// and give equal data, so encoder and decoder must agree on every setting the decoder accepts.
void FuzzConfiguration(std::string_view bytes) {
  const DecodedConfiguration first = DecodeConfiguration(bytes);
  if (first.status != ConfigurationReadStatus::kOk) return;
  const std::vector<char> encoded = EncodeConfiguration(first.data);
  const DecodedConfiguration second =
      DecodeConfiguration(std::string_view(encoded.data(), encoded.size()));
  if (second.status != ConfigurationReadStatus::kOk || !(second.data == first.data)) std::abort();
}

namespace {

// Drops status text and progress, so document reads and writes run without any user interface.
class SilentStatus : public StatusReport {
 public:
  void ShowText(std::string_view) override {}
  void ShowProgress(int) override {}
};

void Require(bool holds) {
  if (!holds) std::abort();
}

// The contracts every operation keeps: the length limit, no NUL, no
// selection end between the CR and the LF of a line break.
void CheckContracts(const DocumentWindow& doc) {
  const std::string text = doc.Text();
  Require(text.size() <= kMaxTextLength);
  Require(text.find('\0') == std::string::npos);
  // Position 0 and positions at or past the end have no CR/LF pair around them and pass. In
  // "a\r\nb", position 2 lies between the CR and the LF and aborts, while 1 and 3 pass.
  for (std::uint16_t pos : {doc.SelStart(), doc.SelEnd()})
    Require(pos == 0 || pos >= text.size() || !(text[pos - 1] == '\r' && text[pos] == '\n'));
  Require(doc.SelStart() <= doc.SelEnd());
}

// Reads the path into a fresh window, checks the contracts, and saves the window back over the
// same path. Each call therefore reads what the previous call wrote, and the returned text is the
// text as read.
std::string Load(test::FakePlatform& platform, DocumentFiles& files, const char* path) {
  DocumentWindow doc(platform, path);
  files.ReadFile(doc);
  CheckContracts(doc);
  files.WriteFile(doc);
  return doc.Text();
}

}  // namespace

void FuzzDocumentLoad(std::string_view bytes) {
  MemoryFileSystem disk;
  disk.files["/a.htm"] = std::string(bytes);
  test::FakePlatform platform;
  platform.file_system = &disk;
  SilentStatus status;
  AppSettings settings;
  settings.backup_files = false;
  DocumentFiles files(status, settings);
  // The first saves may normalise: a cut file ends where it was cut, a DOS
  // text with bare LFs reads back as UNIX, a UNIX file's short last piece
  // keeps its line end. After that, saving and loading must be stable.
  std::string text;
  // Three load-and-save rounds let the normalisations settle. The fourth load must then give
  // exactly the text the third one returned.
  for (int save = 0; save < 3; ++save) text = Load(platform, files, "/a.htm");
  Require(Load(platform, files, "/a.htm") == text);
}

// Only ScriptError is caught. Any other exception escapes and ends the run as a failure.
void FuzzScript(std::string_view script) {
  try {
    ParseScript(script);
  } catch (const ScriptError&) {
  }
}

namespace {

// Picture bytes that abort when a walk reads backwards (it might never end)
// or further than it may.
class WatchedFileBytes : public FileBytes {
 public:
  // The limit caps offset + size for every read; UINT64_MAX leaves a walk unbounded.
  WatchedFileBytes(std::string_view bytes, std::uint64_t limit) : bytes_(bytes), limit_(limit) {}

  // Each read must start at least one byte past the previous read's start. Overlapping reads are
  // allowed, but stepping back or repeating an offset is not. With limit 10007, a ten-byte read at
  // 9997 passes, while one at 9998 aborts.
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    if (next_ && offset < *next_) std::abort();
    if (offset + size > limit_) std::abort();
    next_ = offset + 1;
    return bytes_.ReadAt(offset, buffer, size);
  }

 private:
  test::MemoryFileBytes bytes_;
  std::uint64_t limit_;
  // Empty until the first read, so the first read may start anywhere.
  std::optional<std::uint64_t> next_;
};

}  // namespace

void FuzzImageHeader(std::string_view bytes) {
  struct Walk {
    ImageFormat format;
    std::uint64_t read_limit;
  };
  // The last JPEG marker read lies at offset 9997, read ten bytes at a time.
  for (const Walk walk : {Walk{ImageFormat::Gif, UINT64_MAX}, Walk{ImageFormat::Jpeg, 10007}}) {
    WatchedFileBytes source(bytes, walk.read_limit);
    const ImageInfo info = ReadImageInfo(walk.format, source, bytes.size());
    if (info.file_size != bytes.size() || info.colour_text.size() > 15) std::abort();
    if (FormatImageInfoLine(info).empty() != bytes.empty()) std::abort();
  }
}

namespace {

// The explicit length 3 keeps the NUL in the set. A plain literal would stop at the NUL and search
// only for CR and LF.
bool HasLineEndOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A tag name, if present, starts with A to Z and contains no lowercase letter and no ';'.
// Parameters need a tag name. The menu name holds no ';' and must be strictly shorter than a file
// line. No part may contain a CR, an LF or a NUL.
void CheckUserTag(const UserTag& tag) {
  Require(tag.menu_name.size() < kTagFileLineLength);
  Require(tag.menu_name.find(';') == std::string::npos);
  Require(tag.tag_name.size() <= kTagNameLength);
  Require(tag.parameters.size() <= kTagParametersLength);
  Require(tag.text.size() <= kTagTextLength);
  Require(tag.tag_name.empty() || (tag.tag_name.front() >= 'A' && tag.tag_name.front() <= 'Z'));
  Require(tag.tag_name.find_first_of("abcdefghijklmnopqrstuvwxyz;") == std::string::npos);
  Require(tag.parameters.empty() || !tag.tag_name.empty());
  for (const std::string* part : {&tag.menu_name, &tag.tag_name, &tag.parameters, &tag.text})
    Require(!HasLineEndOrNul(*part));
}

}  // namespace

// The file is always present in the map, so the read must give a value. The fixed clock makes any
// time-dependent parse the same on every run.
void FuzzUserTags(std::string_view bytes) {
  MemoryFileSystem disk;
  disk.files["/vix.usr"] = std::string(bytes);
  const std::optional<std::string> cp1250 = ReadUserTagFile(disk, "/vix.usr");
  Require(cp1250.has_value());
  const ClockTime clock{.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59};
  std::vector<UserTag> tags = ParseUserTags(*cp1250, clock);
  Require(tags.size() <= kMaxUserTags);
  for (const UserTag& tag : tags) CheckUserTag(tag);
  UserTagTable table;
  const std::size_t count = table.Build(std::move(tags)).items.size();
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText(std::string_view("abc"));
  // n runs up to count inclusive, so one command number past the last item is tried as well.
  // Before each insert, the selection is reset to offsets 1 to 2 of the text as it stands.
  for (std::size_t n = 0; n <= count; ++n) {
    doc.SetSelection(1, 2);
    table.Insert(&doc, static_cast<CommandId>(cmd::kFirstUserTag + n));
    CheckContracts(doc);
  }
}

namespace {

// File bytes that abort on a read beyond their end.
class BoundedBytes : public FileBytes {
 public:
  // Keeps only a view, so the caller's bytes must outlive this object.
  explicit BoundedBytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    // The offset is checked first and the size is then compared with what remains, so offset +
    // size is never computed and cannot overflow.
    Require(offset <= bytes_.size() && size <= bytes_.size() - offset);
    std::copy_n(bytes_.data() + offset, size, buffer);
    return size;
  }

 private:
  std::string_view bytes_;
};

}  // namespace

void FuzzDbf(std::string_view bytes) {
  // Fewer than two bytes cannot hold the length prefix.
  if (bytes.size() < 2) return;
  // The first two bytes give the table length, low byte first, capped at what follows. With 0x10
  // 0x00 and 100 more bytes, the table gets 16 bytes and the memo file 84. With 0xFF 0xFF and 50
  // more bytes, the table takes all 50 and there is no memo file.
  const std::size_t split = std::min<std::size_t>(
      static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8,
      bytes.size() - 2);
  const std::string_view dbf = bytes.substr(2, split);
  const std::string_view fpt = bytes.substr(2 + split);
  BoundedBytes dbf_bytes(dbf);
  BoundedBytes fpt_bytes(fpt);
  std::optional<DbfMemo> memo;
  // A memo file exists only when bytes remain after the table. A true result from ReadHeader ends
  // the run without further checks.
  if (!fpt.empty()) {
    memo.emplace(fpt_bytes, fpt.size());
    if (memo->ReadHeader()) return;
  }
  // The table gets a null memo pointer when there is no memo file.
  DbfTable table(dbf_bytes, dbf.size(), memo ? &*memo : nullptr);
  if (table.ReadStructure()) return;
  // Once the structure is accepted, there must be at least one record and no more fields than
  // kMaxFields.
  Require(table.RecordCount() > 0 && table.Fields().size() <= DbfTable::kMaxFields);
  std::vector<std::string> values;
  // Records are numbered from 1. A true result from ReadRecord stops the walk.
  for (std::uint32_t k = 1; k <= table.RecordCount(); ++k) {
    if (table.ReadRecord(k, values)) break;
    Require(values.size() == table.Fields().size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const DbfField& field = table.Fields()[i];
      // A memo value may be as long as the whole memo file. Any other value must fit its field's
      // declared length and contain no NUL.
      Require(field.type == 'M'
                  ? values[i].size() <= fpt.size()
                  : values[i].size() <= field.length && values[i].find('\0') == std::string::npos);
    }
  }
}

}  // namespace vix::fuzz
