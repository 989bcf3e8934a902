/*
 * Formats the lines of a batch transcript. Three quoting functions turn cp1250 bytes, document
 * characters and UTF-8 text into double-quoted script literals. The Line functions join a kind
 * word, the question's quoted details, " -> " and the answer, adding " (unanswered)" when the
 * default was taken. The word lookups map enum values through fixed arrays indexed by the value,
 * so each array follows its enum's order.
 */
#include "frontends/batch/transcript.h"

#include <array>
#include <cstdio>

#include "editor/byte_escape.h"
#include "editor/codepage.h"
#include "tools/color_text.h"

namespace vix {
namespace {

// Uses two upper-case hex digits: the byte 27 prints as \x1B.
std::string HexEscape(unsigned char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", byte);
  return buf;
}

// The escape of an ASCII byte, or nothing when it prints as itself.
std::optional<std::string> AsciiEscape(unsigned char byte) {
  // The five named escapes are tried first, so a tab prints as \t and not \x09. Bytes from 32 up,
  // 127 included, print as themselves.
  static constexpr std::string_view kRaw = "\r\n\t\"\\", kEscaped = "rnt\"\\";
  if (auto k = kRaw.find(char(byte)); k != std::string_view::npos)
    return std::string{'\\', kEscaped[k]};
  if (byte < 32) return HexEscape(byte);
  return std::nullopt;
}

void AppendAscii(std::string& out, unsigned char byte) {
  if (auto escape = AsciiEscape(byte))
    out += *escape;
  else
    out += static_cast<char>(byte);
}

std::string Suffix(Answered answered) { return answered == Answered::No ? " (unanswered)" : ""; }

// .at throws std::out_of_range for a value past the array's end.
template <typename Enum, std::size_t N>
std::string WordOf(const std::array<const char*, N>& words, Enum value) {
  return words.at(static_cast<std::size_t>(value));
}

}  // namespace

// Each cp1250 byte is handled on its own, since the code page has one byte per character.
std::string QuoteCp1250(std::string_view cp1250) {
  std::string out = "\"";
  for (char c : cp1250) {
    auto byte = static_cast<unsigned char>(c);
    char32_t cp = Cp1250ToUnicode(byte);
    if (byte < 0x80)
      AppendAscii(out, byte);
    else if (cp < 0xA0)  // an undefined byte, kept as a C1 control by the code page
      out += HexEscape(byte);
    else
      AppendUtf8(out, cp);
  }
  return out + '"';
}

std::string QuoteCharacters(std::u32string_view text) {
  std::string out = "\"";
  for (char32_t c : text) {
    // A character that carries an escaped byte prints as \xHH of the byte EscapedByte returns.
    if (IsEscapedByte(c))
      out += HexEscape(EscapedByte(c));
    else if (c < 0x80)
      AppendAscii(out, static_cast<unsigned char>(c));
    else
      AppendUtf8(out, c);
  }
  return out + '"';
}

std::string QuoteUtf8(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < utf8.size();) {
    // at marks the start of the sequence. After a valid sequence, pos has moved past it and the
    // bytes between are copied unchanged; when decoding fails, only the byte at the start is
    // escaped.
    std::size_t at = pos;
    auto byte = static_cast<unsigned char>(utf8[at]);
    if (!DecodeUtf8(utf8, pos))
      out += HexEscape(byte);
    else if (byte < 0x80)
      AppendAscii(out, byte);
    else
      out += utf8.substr(at, pos - at);
  }
  return out + '"';
}

std::string ColorWord(Rgb color) { return ColorText(color); }

std::string MessageIconWord(MessageIcon icon) {
  static constexpr std::array<const char*, 4> kWords = {"none", "exclamation", "question",
                                                        "information"};
  return WordOf(kWords, icon);
}

std::string MessageButtonsWord(MessageButtons buttons) {
  static constexpr std::array<const char*, 5> kWords = {"ok", "okcancel", "yesno", "yesnocancel",
                                                        "yesno"};
  return WordOf(kWords, buttons);
}

std::string MessageAnswerWord(MessageAnswer answer) {
  static constexpr std::array<const char*, 4> kWords = {"ok", "cancel", "yes", "no"};
  return WordOf(kWords, answer);
}

std::string FileDialogWord(FileDialogKind kind) {
  static constexpr std::array<const char*, 4> kWords = {"open", "save", "image", "dir"};
  return WordOf(kWords, kind);
}

// For example, the words none and ok, caption Vix, text Saved and answer ok give: message none ok
// "Vix" "Saved" -> ok, with " (unanswered)" added when the answer was a default.
std::string MessageLine(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                        std::string_view text, MessageAnswer answer, Answered answered) {
  return "message " + MessageIconWord(icon) + ' ' + MessageButtonsWord(buttons) + ' ' +
         QuoteUtf8(caption) + ' ' + QuoteUtf8(text) + " -> " + MessageAnswerWord(answer) +
         Suffix(answered);
}

std::string DialogLine(std::string_view name, std::string_view caption, bool ok,
                       Answered answered) {
  return "dialog " + std::string(name) + ' ' + QuoteUtf8(caption) + " -> " +
         (ok ? "ok" : "cancel") + Suffix(answered);
}

// No path means the dialog was cancelled; both the start path and the chosen path are quoted as
// UTF-8.
std::string FileLine(FileDialogKind kind, std::string_view start,
                     const std::optional<std::string>& path, Answered answered) {
  return "file " + FileDialogWord(kind) + ' ' + QuoteUtf8(start) + " -> " +
         (path ? QuoteUtf8(*path) : "cancel") + Suffix(answered);
}

std::string InfoLine(std::string_view text) { return "info " + QuoteUtf8(text); }

// A chosen colour prints as its #rrggbb word; no colour chosen prints as cancel.
std::string ColorLine(Rgb initial, std::optional<Rgb> chosen, Answered answered) {
  return "color " + ColorWord(initial) + " -> " + (chosen ? ColorWord(*chosen) : "cancel") +
         Suffix(answered);
}

// The chosen command prints as its numeric id.
std::string PopupLine(std::string_view menu_name, std::optional<CommandId> chosen,
                      Answered answered) {
  return "popup " + std::string(menu_name) + " -> " +
         (chosen ? std::to_string(*chosen) : "cancel") + Suffix(answered);
}

std::string LaunchLine(std::string_view command_line, std::string_view working_directory) {
  return "launch " + QuoteUtf8(command_line) + ' ' + QuoteUtf8(working_directory);
}

std::string BrowserLine(std::string_view target) { return "browser " + QuoteUtf8(target); }

std::string HelpLine(int context) { return "help " + std::to_string(context); }

std::string AssociateLine(std::string_view key, std::string_view value) {
  return "associate " + QuoteUtf8(key) + ' ' + QuoteUtf8(value);
}

}  // namespace vix
