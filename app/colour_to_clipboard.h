#pragma once

namespace vix {

class DocumentWindow;
class Platform;
class StatusReport;
struct ColorPicker;

// Command 103: picks a colour and puts its colour text ("#rrggbb") on the
// clipboard. With a document (`doc` may be null), a colour token under the
// caret (FindColorToken) is offered as the first custom colour and replaced
// by the chosen colour's text; without a token the status line says that
// the colour went to the clipboard. A cancelled picker ends the command; a
// clipboard that refuses the text is a message and ends it too.
void ColourToClipboard(DocumentWindow* doc, ColorPicker& picker, Platform& platform,
                       StatusReport& status);

}  // namespace vix
