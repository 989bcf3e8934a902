#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/command_id.h"
#include "platform/platform_types.h"

namespace vix {

// Texts in a transcript are written as a script writes them: in double
// quotes, with \r \n \t \" \\ and \xHH for other bytes below 32, so that a
// printed text can be pasted back into a script.

// A document-side text (cp1250): bytes above 127 become their UTF-8
// characters; the five bytes cp1250 leaves undefined are printed as \xHH.
std::string QuoteCp1250(std::string_view cp1250);
// A UTF-8 text (messages, captions, paths); bytes that are not valid UTF-8
// are printed as \xHH.
std::string QuoteUtf8(std::string_view utf8);
// Document characters as QuoteCp1250 quotes their cp1250 bytes: an escaped
// byte as \xHH, every other character as itself.
std::string QuoteCharacters(std::u32string_view text);

// "#rrggbb" in lower case, red first.
std::string ColorWord(Rgb color);

std::string MessageIconWord(MessageIcon icon);
std::string MessageButtonsWord(MessageButtons buttons);
std::string MessageAnswerWord(MessageAnswer answer);
std::string FileDialogWord(FileDialogKind kind);

// Every line ends in " (unanswered)" when the script gave no answer and
// the question took its default.
enum class Answered { Yes, No };

std::string MessageLine(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                        std::string_view text, MessageAnswer answer, Answered answered);
std::string DialogLine(std::string_view name, std::string_view caption, bool ok, Answered answered);
std::string FileLine(FileDialogKind kind, std::string_view start,
                     const std::optional<std::string>& path, Answered answered);
// The image dialog's information line for the picture chosen.
std::string InfoLine(std::string_view text);
std::string ColorLine(Rgb initial, std::optional<Rgb> chosen, Answered answered);
std::string PopupLine(std::string_view menu_name, std::optional<CommandId> chosen,
                      Answered answered);
std::string LaunchLine(std::string_view command_line, std::string_view working_directory);
std::string BrowserLine(std::string_view target);
std::string HelpLine(int context);
std::string AssociateLine(std::string_view key, std::string_view value);

constexpr const char* kBeepLine = "beep";
constexpr const char* kHelpQuitLine = "help quit";
constexpr const char* kExitWindowsLine = "exitwindows";

}  // namespace vix
