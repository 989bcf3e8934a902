/*
 * A platform for command-line modes that asks nobody anything. Each message is stored as one line
 * for TakeMessages to hand over and is answered with a fixed default. The clock reads local time,
 * and files go to the POSIX file system.
 */
#include "frontends/cli/console_platform.h"

#include <ctime>
#include <utility>

#include "platform/posix_file_system.h"

namespace vix {

std::vector<std::string> ConsolePlatform::TakeMessages() { return std::exchange(messages_, {}); }

MessageAnswer ConsolePlatform::ShowMessage(MessageIcon, MessageButtons buttons, std::string_view,
                                           std::string_view text) {
  messages_.push_back(OneLine(text));
  // Answers without asking: Ok for an OK box, No for both yes/no kinds, and Cancel for OK/Cancel
  // and yes/no/cancel.
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
      return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
      break;
  }
  return MessageAnswer::Cancel;
}

ClockTime ConsolePlatform::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so both are shifted; the last field is always 0.
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          0};
}

FileSystem& ConsolePlatform::Files() { return PosixFileSystem(); }

// Each run of line breaks becomes one space, and trailing spaces are dropped: "a\r\n\r\nb\n" gives
// "a b".
std::string OneLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    const bool gap = c == '\r' || c == '\n';
    if (!gap)
      line += c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace vix
