#pragma once

#include <string_view>

namespace autodisc {

// Every way the launcher can stop with a message; each is shown once, then the program ends.
enum class Message {
  NoDriver,
  DriveNotReady,
  DriveNotFound,
  StartFailed,
  OpenEntryMissing,
  NoAutorunSupport,
  DiscNotReady,
  AudioNotSupported,
  CdPlayerFailed,
};

inline constexpr std::string_view kMessageCaption = "AUTODISC";

// The UTF-8 text of a message.
std::string_view MessageText(Message message);

}  // namespace autodisc
