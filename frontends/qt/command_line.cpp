/*
 * Parses the program's command line into a CommandLine. ParseCommandLine declares the options,
 * lets QCommandLineParser read the arguments, and answers help, version and parse errors itself.
 * Request then checks how the mode options combine and fills in the mode, files and output. File
 * names and the -o value go back as the bytes the system passed when they can be matched. Each
 * refusal becomes a UsageError whose text ends in a line break.
 */
#include "frontends/qt/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace vix {
namespace {

// Printed after the parser's help text; its three codes are those of ExitStatus.
constexpr const char* kExitStatuses =
    "\nNávratový kód: 0 v pořádku; 1 kontrola našla problém nebo export selhal; 2 chybné\n"
    "použití, soubor nejde přečíst celý nebo chybí grafický displej.\n";

// The options of the modes.
struct Options {
  QCommandLineOption check{
      QStringLiteral("check"),
      QStringLiteral("Zkontroluje uspořádání tagů v každém SOUBORU (v adresáři "
                     "v souborech .htm a .html) a vypíše problémy jako "
                     "SOUBOR:ŘÁDEK: zpráva.")};
  QCommandLineOption export_text{QStringLiteral("export"),
                                 QStringLiteral("Uloží SOUBOR jako prostý text bez HTML tagů.")};
  QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("Kam --export píše (bez této volby SOUBOR s příponou "
                                           ".txt)."),
                            QStringLiteral("VÝSTUP")};
  // Declared so that it shows in the help; Request refuses it wherever the parser finds it.
  QCommandLineOption batch{QStringLiteral("batch"),
                           QStringLiteral("Spustí program bez oken podle SKRIPTU: vix --batch "
                                          "SKRIPT [SOUBOR] (jen jako první volba)."),
                           QStringLiteral("SKRIPT")};
};

// The bytes the system passed for an argument the parser gives back.
std::string NativeArgument(const QString& value, const std::vector<std::string>& native) {
  // Each raw argv entry is decoded as local 8-bit and compared with the parsed value, and the
  // first match gives back its own bytes. Without a match, for example when `native` is empty, the
  // value is encoded the way QFile encodes file names.
  for (const std::string& raw : native)
    if (QString::fromLocal8Bit(raw.data(), static_cast<qsizetype>(raw.size())) == value) return raw;
  return QFile::encodeName(value).toStdString();
}

CommandLine UsageError(const QString& reason) {
  // The reason becomes the text, with its closing line break; files and output stay empty.
  return {ProgramMode::UsageError, {}, {}, reason.toStdString() + '\n'};
}

// What the options ask for, once the parser has read them.
CommandLine Request(const QCommandLineParser& parser, const Options& options,
                    const std::vector<std::string>& native) {
  CommandLine line;
  // Files are collected first, but any usage error below returns a fresh CommandLine without them.
  for (const QString& file : parser.positionalArguments())
    line.files.push_back(NativeArgument(file, native));
  const bool check = parser.isSet(options.check);
  const bool export_text = parser.isSet(options.export_text);
  // A --batch that reaches the parser is not first on the line, because the caller handles it
  // there.
  if (parser.isSet(options.batch))
    return UsageError(QStringLiteral("--batch musí být první volbou: vix --batch SKRIPT [SOUBOR]"));
  if (check && export_text)
    return UsageError(QStringLiteral("--check a --export nelze použít zároveň"));
  // An -o on its own or with --check is refused; for example, vix page.htm -o out.txt ends here.
  if (parser.isSet(options.output) && !export_text)
    return UsageError(QStringLiteral("-o patří k volbě --export"));
  if (check && line.files.empty())
    return UsageError(QStringLiteral("--check potřebuje aspoň jeden SOUBOR"));
  // With neither mode set, the mode stays Desktop and any number of files passes.
  if (export_text && line.files.size() != 1)
    return UsageError(QStringLiteral("--export potřebuje právě jeden SOUBOR"));
  if (check) line.mode = ProgramMode::Check;
  if (export_text) {
    line.mode = ProgramMode::Export;
    if (parser.isSet(options.output))
      line.output = NativeArgument(parser.value(options.output), native);
  }
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const std::vector<std::string>& native) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Vix, editor zdrojového textu HTML."));
  // Help and version are ours rather than the parser's: Qt's catalogue
  // leaves the help option's description in English.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Vypíše tuto nápovědu."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Vypíše verzi programu."));
  const Options options;
  parser.addOptions(
      {help, version, options.check, options.export_text, options.output, options.batch});
  parser.addPositionalArgument(QStringLiteral("soubory"),
                               QStringLiteral("Dokumenty k otevření, nejvýše 4 najednou; ostatní "
                                              "se zařadí do seznamu posledních souborů."),
                               QStringLiteral("[SOUBOR…]"));
  // parse rather than process, so an unknown option comes back as a usage error instead of Qt
  // printing it and exiting.
  if (!parser.parse(arguments)) return UsageError(parser.errorText());
  // Help is checked before version and before Request, so vix -h --check prints the help.
  if (parser.isSet(help))
    return {ProgramMode::Help, {}, {}, parser.helpText().toStdString() + kExitStatuses};
  // The build's project version.
  if (parser.isSet(version)) return {ProgramMode::Version, {}, {}, "vix " VIX_VERSION "\n"};
  return Request(parser, options, native);
}

}  // namespace vix
