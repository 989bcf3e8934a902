#pragma once

namespace vix {

class TextView;

// Switches the document of `view` between cp1250 and UTF-8, converting its text: a
// character cp1250 cannot hold becomes its numeric character reference,
// which names the same character in HTML. Refused with a message, leaving
// everything as it was, when the text holds bytes no character stands for
// (they could not be written in the other encoding as they are) or when the
// references would take it past the length limit. A switched document is
// modified and is written without a byte-order mark.
bool SwitchEncoding(TextView& view);

}  // namespace vix
