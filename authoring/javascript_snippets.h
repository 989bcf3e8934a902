#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/command_id.h"

namespace vix {

// What a snippet puts at the user's place once its functions and its start
// call are in the page.
enum class CaretElement : std::uint8_t {
  kTexts,                // the texts of `at_caret`, one after the other
  kLinkWithDescription,  // a link from the link dialog that describes itself in the status line
  kButtonAsLink,         // a form button that opens a file, in a new window or this one
};

// One ready-made JavaScript effect: the functions it needs in the page's
// SCRIPT element, the call that starts it with the page and what the user
// sees at the caret. Texts are UTF-8; they enter the document in cp1250, as
// every literal the program inserts.
struct JavaScriptSnippet {
  CommandId id = 0;
  // A page that already holds this text has the functions; empty when the
  // snippet has none.
  std::string_view function_head;
  std::span<const std::string_view> functions;
  // Goes into the BODY tag's onload; empty for none.
  std::string_view onload_call;
  std::span<const std::string_view> at_caret;
  CaretElement element = CaretElement::kTexts;
};

// The snippets of the "Meta && script" menu, in command order.
std::span<const JavaScriptSnippet> JavaScriptSnippets();
// nullptr when `id` is no snippet's command.
const JavaScriptSnippet* FindJavaScriptSnippet(CommandId id);

}  // namespace vix
