/*
 * Wraps the selection in an A tag and puts the HREF attribute, plus target when given, before its
 * ">" in the same step list; only an address actually written reaches the history.
 */
#include "authoring/reference_command.h"

#include <string>

#include "authoring/insert_steps.h"
#include "authoring/insertion.h"

namespace vix {

bool WriteReference(DocumentWindow* doc, const LinkParams& params) {
  if (!doc || params.url.empty()) return false;
  std::string attributes = " HREF=\"" + params.url + "\"";
  if (!params.target.empty()) attributes += " target=\"" + params.target + "\"";
  const InsertStep steps[] = {Wrap("A", 1), Lit(attributes)};
  if (!PerformSteps(doc, steps)) return false;
  // Runs only after both steps went in; a refused insertion leaves the caret alone.
  StepCaretRight(doc);
  return true;
}

bool InsertReference(DocumentWindow* doc, Platform& platform, UrlHistory& history) {
  if (!doc) return false;
  LinkParams params;
  if (!EditLink(platform, params, history)) return false;
  if (!WriteReference(doc, params)) return false;
  history.RememberUrl(params.url);
  return true;
}

}  // namespace vix
