/*
 * Turns a caller's start string into a directory and a name part, sets up a QFileDialog for the
 * dialog kind, runs it modally and returns the chosen path, cleaned and absolute. ParseStart
 * resolves the start, and Configure sets the caption, file mode, save options, name filters
 * (through SetFilters and FilterOf) and the preselected file. When a file rather than a directory
 * is chosen, its folder is written back to `last_directory`, so the next bare start opens there.
 */
#include "frontends/qt/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vix {
namespace {

struct KindRow {
  FileDialogKind kind;
  const char* caption;
};

constexpr KindRow kKinds[] = {
    {FileDialogKind::Open, "Otevření souboru"},
    {FileDialogKind::Save, "Uložení souboru"},
    {FileDialogKind::Image, "Otevření souboru"},
    {FileDialogKind::Directory, "Vyberte adresář"},
};

// A linear search of kKinds; a kind missing from the table gets an empty caption.
const char* CaptionOf(FileDialogKind kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return row.caption;
  return "";
}

// The quick filters of the image dialog.
constexpr const char* kImageFilters[] = {"GIF (*.gif)", "JPEG (*.jpg *.jpeg)", "Vše (*)"};
constexpr const char* kAllFiles = "Všechny soubory (*)";

bool HasWildcard(const QString& s) { return s.contains('*') || s.contains('?'); }

// A three-letter extension also matches its four-letter form ("*.htm"
// lists .html too), as the short names of long files did.
QString FilterOf(const QString& pattern) {
  // An empty start, "*.*" or "*" means every file, so only the all-files filter is offered.
  if (pattern.isEmpty() || pattern == "*.*" || pattern == "*") return kAllFiles;
  QString patterns = pattern;
  const QString suffix = QFileInfo(pattern).suffix();
  // Example: "*.htm" has the suffix "htm", three letters and no wildcard, so the filter becomes
  // "Soubory (*.htm *.htm?)". "*.c" and "*.h?m" get no extra pattern.
  if (suffix.size() == 3 && !HasWildcard(suffix)) patterns += ' ' + pattern + '?';
  return QString("Soubory (%1)").arg(patterns);
}

// Where the dialog opens, and what its name part asks for.
struct Start {
  QString directory;
  QString name;  // a pattern or a file name; empty for a directory
};

Start ParseStart(const QString& start, const std::string& last_directory) {
  const bool bare = !start.contains('/');
  const QString base = bare && !last_directory.empty() ? QString::fromStdString(last_directory)
                                                       : QDir::currentPath();
  // An empty start becomes ".", which resolves to the base directory with an empty name. cleanPath
  // drops trailing slashes, so "/web/" gives "/web".
  const QString full = QDir::cleanPath(QDir(base).absoluteFilePath(start.isEmpty() ? "." : start));
  if (QFileInfo(full).isDir()) return {full, QString()};
  const QFileInfo info(full);
  return {info.absolutePath(), info.fileName()};
}

void SetFilters(QFileDialog& dialog, FileDialogKind kind, const QString& name) {
  if (kind == FileDialogKind::Image) {
    QStringList filters;
    for (const char* f : kImageFilters) filters << f;
    dialog.setNameFilters(filters);
    if (name.endsWith(".jpg", Qt::CaseInsensitive)) dialog.selectNameFilter(filters[1]);
    if (name == "*.*" || name == "*") dialog.selectNameFilter(filters[2]);
    return;
  }
  // A plain file name is not a filter: it gets the all-files filter, and Configure preselects it
  // instead.
  const QString pattern = HasWildcard(name) ? name : QString();
  QStringList filters{FilterOf(pattern)};
  // Keeps the all-files entry from appearing twice.
  if (filters.front() != kAllFiles) filters << kAllFiles;
  dialog.setNameFilters(filters);
}

void Configure(QFileDialog& dialog, FileDialogKind kind, const Start& start) {
  dialog.setWindowTitle(QString::fromUtf8(CaptionOf(kind)));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(start.directory);
  if (kind == FileDialogKind::Directory) {
    dialog.setFileMode(QFileDialog::Directory);
    // A directory chooser gets neither filters nor a preselected file.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return;
  }
  dialog.setFileMode(kind == FileDialogKind::Save ? QFileDialog::AnyFile
                                                  : QFileDialog::ExistingFile);
  if (kind == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The callers ask before replacing a file where they need to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString suffix = QFileInfo(start.name).suffix();
    // Example: a start of "*.htm" makes a typed "index" save as "index.htm". A wildcard suffix
    // adds nothing.
    if (!suffix.isEmpty() && !HasWildcard(suffix)) dialog.setDefaultSuffix(suffix);
  }
  SetFilters(dialog, kind, start.name);
  if (!start.name.isEmpty() && !HasWildcard(start.name)) dialog.selectFile(start.name);
}

}  // namespace

std::optional<std::string> RunFileChooser(QWidget* parent, FileDialogKind kind,
                                          std::string_view start, std::string& last_directory) {
  const Start where =
      ParseStart(QString::fromUtf8(start.data(), qsizetype(start.size())), last_directory);
  QFileDialog dialog(parent);
  Configure(dialog, kind, where);
  // Cancel or an empty selection returns nothing and leaves `last_directory` unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen =
      QDir::cleanPath(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
  if (kind != FileDialogKind::Directory)
    last_directory = QFileInfo(chosen).absolutePath().toStdString();
  return chosen.toStdString();
}

}  // namespace vix
