/*
 * Connects command lines and program starts to Qt's process functions. PlanLaunch splits the line
 * with QProcess::splitCommand and passes the words to ResolveLaunch together with a PATH lookup.
 * StartDetached runs the resolved program without waiting for it.
 */
#include "frontends/qt/program_launch.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace vix {
namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

std::optional<LaunchCommand> PlanLaunch(std::string_view command_line) {
  std::vector<std::string> words;
  for (const QString& word : QProcess::splitCommand(ToQString(command_line)))
    words.push_back(word.toStdString());
  // The predicate tells the launcher table whether a program name resolves to an executable found
  // on PATH.
  return ResolveLaunch(words, [](std::string_view program) {
    return !QStandardPaths::findExecutable(ToQString(program)).isEmpty();
  });
}

bool StartDetached(const LaunchCommand& command, std::string_view working_directory) {
  QStringList arguments;
  for (const std::string& a : command.arguments) arguments << QString::fromStdString(a);
  const QString directory =
      working_directory.empty() ? QDir::currentPath() : ToQString(working_directory);
  return QProcess::startDetached(QString::fromStdString(command.program), arguments, directory);
}

}  // namespace vix
