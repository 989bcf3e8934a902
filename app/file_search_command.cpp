#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "dialogs/file_search_dialog.h"
#include "dialogs/file_search_results_dialog.h"
#include "editor/codepage.h"
#include "platform/busy_cursor.h"
#include "platform/platform.h"
#include "tools/file_search_walk.h"
#include "tools/file_text_matcher.h"

namespace vix {
namespace {

constexpr const char* kFileSearchCaption = "Hledání souborů";
// Longer than any one directory takes.
constexpr std::uint8_t kProgressHoldTicks = 255;

// The start directory as the walk wants it: absolute, ending in '/'. An
// empty field names the root directory.
std::string StartDirectory(std::string text) {
  if (!text.ends_with('/')) text += '/';
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(text, ec);
  if (ec) return text;
  std::string out = absolute.lexically_normal().string();
  if (!out.ends_with('/')) out += '/';
  return out;
}

// The text is kept in cp1250; a file may hold it in cp1250 or in UTF-8.
std::vector<std::string> TextForms(const std::string& cp1250) {
  std::vector<std::string> forms{cp1250};
  if (std::string utf8 = Cp1250ToUtf8(cp1250); utf8 != cp1250) forms.push_back(std::move(utf8));
  return forms;
}

std::string ProgressText(std::size_t hits, std::string_view directory) {
  return " Nalezeno: " + std::to_string(hits) + "   Prohlížím adresář " + std::string(directory);
}

// Walks with the busy cursor, the progress in the status line and an ear
// for the keyboard; the status line shows what it showed before afterwards.
// The timer ticks while the desktop handles its events, so the progress
// text is held against them.
FileSearchOutcome Walk(const FileSearchParams& query, Platform& platform, StatusLine& status,
                       StatusLineState& status_state) {
  std::optional<FileTextMatcher> matcher;
  if (!query.text.empty()) matcher.emplace(TextForms(query.text));
  const FileSearchProgress progress{
      .entering =
          [&](std::size_t hits, std::string_view directory) {
            status.ShowText(ProgressText(hits, directory));
            status_state.Hold(kProgressHoldTicks);
          },
      .key_pressed = [&platform] { return platform.KeyPressedMeanwhile(); },
  };
  const std::string before = status.Text();
  const BusyCursor busy(platform);
  FileSearchOutcome outcome =
      WalkFileTree(platform.Files(), StartDirectory(query.start_directory),
                   Cp1250ToUtf8(query.file_spec), matcher ? &*matcher : nullptr, progress);
  status.ShowText(before);
  status_state.Release();
  status_state.Invalidate();
  return outcome;
}

bool AskAgain(Platform& platform, MessageIcon icon, const char* text) {
  return platform.ShowMessage(icon, MessageButtons::YesNo, kFileSearchCaption, text) ==
         MessageAnswer::Yes;
}

}  // namespace

void MainWindow::SearchFiles() {
  const PathFieldText paths{
      .to_field = [](std::string_view path) { return Utf8ToCp1250WithReferences(path); },
      .to_path = [](std::string_view text) { return Cp1250ToUtf8(text); },
  };
  for (;;) {
    if (!EditFileSearch(platform_, config_.file_search, paths)) return;
    const FileSearchOutcome outcome = Walk(config_.file_search, platform_, status_, status_state_);
    if (outcome.end == FileSearchEnd::HitLimit &&
        AskAgain(platform_, MessageIcon::Exclamation,
                 "Nalezeno příliš mnoho souborů. Přejete si specifikovat dotaz znovu ?"))
      continue;
    if (!outcome.hits.empty()) {
      OpenFileSearchHit(outcome.hits);
      return;
    }
    if (!AskAgain(platform_, MessageIcon::None,
                  "Žádný odpovídající soubor nenalezen. Přejete si specifikovat dotaz znovu ?"))
      return;
  }
}

// The hit chosen is opened, or with four documents open already goes into
// the recent files of the "Soubor" menu.
void MainWindow::OpenFileSearchHit(const std::vector<std::string>& hits) {
  std::vector<std::string> rows;
  rows.reserve(hits.size());
  for (const std::string& hit : hits) rows.push_back(Utf8ToCp1250WithReferences(hit));
  const auto chosen = ChooseFileSearchHit(platform_, rows);
  if (!chosen) return;
  const std::string& path = hits[*chosen];
  if (documents_.DocumentCount() >= DocumentTable::kMaxOpen) {
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kFileSearchCaption,
                          "Příliš mnoho otevřených souborů.\r\n\r\nSoubor " + path +
                              " bude vložen do seznamu v nabídce Soubor.");
    recent_.Add(path);
    return;
  }
  documents_.OpenDocumentFile(path);
}

}  // namespace vix
