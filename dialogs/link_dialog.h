#pragma once
#include <cstddef>
#include <string>

#include "dialogs/dialog_template.h"
#include "dialogs/url_history.h"

namespace vix {

class Platform;

constexpr std::size_t kLinkTargetField = 20;  // 19 characters and the NUL

// Values of the link dialog; texts are cp1250. The caller starts each use
// with an empty record: the address comes from the history, the target
// window starts empty.
struct LinkParams {
  std::string url;     // at most 100 characters
  std::string target;  // at most 19 characters
};

// The link dialog "LINKDIAL": the address (combo box 101, offering the
// history), the target window (102), "Target=TOP" (103), which puts "_top"
// into the target, and "Vymazat target" (104), which empties it.
const DialogTemplate& LinkDialog();

// The combo box lists the non-empty history entries in their order and
// shows the first entry; the target is the record's.
DialogValues LinkToValues(const LinkParams& params, const UrlHistory& history);
LinkParams LinkFromValues(const DialogValues& values);

// Runs the dialog; OK writes the record and returns true. The history is
// only offered: the caller remembers an address once a link is written.
bool EditLink(Platform& platform, LinkParams& params, const UrlHistory& history);

}  // namespace vix
