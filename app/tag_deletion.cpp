#include "app/tag_deletion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/tag_deletion_buffer.h"
#include "editor/document_window.h"
#include "editor/tag_classes.h"
#include "editor/text_view.h"
#include "furniture/status_line.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr std::string_view kCaption = "Výmaz tagu";
constexpr std::string_view kNotOnTag = "Kurzor není umístěn na žádném tagu";
constexpr std::string_view kNoEnd = "Tag nemá konec";
constexpr std::string_view kPartnerNotFound = "Párový tag nenalezen";
constexpr std::string_view kNestedEndTag = "Tagy jsou zřejmě vloženy rekurentně";
constexpr std::string_view kSearching = "Hledám párový tag";
constexpr Rgb kSearchingColor = MakeRgb(255, 0, 0);
// Names are compared on at most this many characters after the "<".
constexpr int kNameLength = 14;

// What a nested start tag of the searched name says, by the tag's class; an
// optional-end tag stops silently.
struct NestingMessage {
  TagClass tag_class;
  std::string_view text;
};
constexpr NestingMessage kNestingMessages[] = {
    {TagClass::NoNesting, "Tagy jsou zřejmě vloženy rekurentně, což pro tento tag není přípustné."},
    {TagClass::Other, "Tagy jsou vloženy rekurentně."}};

// Containers whose inner tags may be deleted with them; add a row per container.
struct Container {
  std::string_view name;
  InnerTagGroup group;
  std::string_view question;
};
constexpr Container kContainers[] = {
    {"TABLE", InnerTagGroup::Table, "Vymazat všechny tagy tabulky ?"},
    {"DL", InnerTagGroup::DefinitionList, "Vymazat všechny tagy seznamu ?"},
    {"OL", InnerTagGroup::List, "Vymazat všechny tagy seznamu ?"},
    {"UL", InnerTagGroup::List, "Vymazat všechny tagy seznamu ?"}};

struct TagName {
  std::string name;
  bool end_tag = false;
};

bool EndsName(char32_t c) {
  // Line breaks and tabs end a name like a space does: a tag broken over
  // lines still has its name.
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-' || c == '>';
}

// The name in the text after a "<": a leading "/" marks an end tag.
// Names are ASCII; the name is kept in cp1250 for the tag tables and
// messages.
TagName NameOfTagText(DocTextView text) {
  TagName tag;
  if (!text.empty() && text.front() == '/') {
    tag.end_tag = true;
    text.remove_prefix(1);
  }
  const auto end = std::find_if(text.begin(), text.end(), EndsName);
  tag.name = EncodeText(DocTextView(text.begin(), end), {});
  return tag;
}

enum class SearchEnd { Partner, NoPartner, Nested };
struct SearchResult {
  SearchEnd end;
  int pos;  // the "<" of the partner or of the nested tag
};

class TagDeleter {
 public:
  TagDeleter(TextView& view, Platform& platform)
      : view_(view), doc_(view.Document()), platform_(platform), text_(doc_) {}

  StatusRefresh Run(StatusLine& status);

 private:
  std::optional<std::pair<int, int>> FindTagUnderCaret() const;
  bool DeleteTagAt(int q);
  void AskForInnerTags();
  bool RemoveIfInner(int pos, const TagName& candidate);
  TagName ReadCandidate(int pos) const;
  SearchResult SearchBackward(int from);
  SearchResult SearchForward(int from);
  void StopAtNesting(int pos);
  void Say(std::string_view text);
  bool IsSearched(const TagName& candidate) const { return SameTagName(candidate.name, tag_.name); }

  TextView& view_;
  DocumentWindow& doc_;
  Platform& platform_;
  TagDeletionBuffer text_;
  TagName tag_;                         // the tag under the caret
  std::array<bool, 3> remove_inner_{};  // by InnerTagGroup
};

void TagDeleter::Say(std::string_view text) {
  text_.Flush();
  platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kCaption, text);
}

// Positions of the "<" and ">" around the caret, when it stands inside a tag.
std::optional<std::pair<int, int>> TagDeleter::FindTagUnderCaret() const {
  // A caret at the very start counts as inside a tag that begins there.
  const int s = std::max<int>(doc_.SelStart(), 1);
  int left = s - 1;
  while (left >= 0 && text_.At(left) != '<' && text_.At(left) != '>') --left;
  if (left < 0 || text_.At(left) != '<') return std::nullopt;
  int right = s;
  while (right < text_.Length() && text_.At(right) != '<' && text_.At(right) != '>') ++right;
  if (right >= text_.Length() || text_.At(right) != '>') return std::nullopt;
  return std::pair{left, right};
}

bool TagDeleter::DeleteTagAt(int q) {
  for (int e = q + 1; e < text_.Length(); ++e) {
    if (text_.At(e) == '<') break;
    if (text_.At(e) == '>') {
      text_.Delete(q, e + 1);
      return true;
    }
  }
  Say(kNoEnd);
  return false;
}

void TagDeleter::AskForInnerTags() {
  for (const Container& c : kContainers) {
    if (!SameTagName(c.name, tag_.name)) continue;
    text_.Flush();
    const MessageAnswer answer =
        platform_.ShowMessage(MessageIcon::Question, MessageButtons::YesNo, kCaption, c.question);
    if (answer == MessageAnswer::Yes) remove_inner_[static_cast<std::size_t>(c.group)] = true;
  }
}

// True when the candidate was an inner tag to remove and is gone. A tag that
// could not be deleted counts as kept, so the scan moves past it instead of
// reading it again forever.
bool TagDeleter::RemoveIfInner(int pos, const TagName& candidate) {
  for (std::size_t g = 0; g < remove_inner_.size(); ++g)
    if (remove_inner_[g] && IsInnerTag(static_cast<InnerTagGroup>(g), candidate.name))
      return DeleteTagAt(pos);
  return false;
}

TagName TagDeleter::ReadCandidate(int pos) const {
  return NameOfTagText(text_.Substr(pos + 1, kNameLength));
}

SearchResult TagDeleter::SearchBackward(int from) {
  AskForInnerTags();
  TagName candidate;
  int last_open = -1;
  for (int p = from; p >= 0; --p) {
    if (IsSearched(candidate)) break;
    if (text_.At(p) != '<') {
      candidate = {};
      continue;
    }
    candidate = ReadCandidate(p);
    last_open = p;
    if (candidate.end_tag && IsSearched(candidate)) return {SearchEnd::Nested, p};
    // Whatever now stands at p followed the deleted tag and was read
    // already, so the scan simply goes on to the left; reading it again
    // would report a kept unterminated tag a second time.
    RemoveIfInner(p, candidate);
  }
  return {IsSearched(candidate) ? SearchEnd::Partner : SearchEnd::NoPartner, last_open};
}

SearchResult TagDeleter::SearchForward(int from) {
  AskForInnerTags();
  TagName candidate;
  int last_open = -1;
  for (int p = from; p < text_.Length() && !IsSearched(candidate); ++p) {
    if (text_.At(p) != '<') {
      candidate = {};
      continue;
    }
    candidate = ReadCandidate(p);
    last_open = p;
    if (!candidate.end_tag && IsSearched(candidate)) return {SearchEnd::Nested, p};
    // After a deletion the scan goes on at p - 1, but not before the start.
    if (RemoveIfInner(p, candidate)) p = std::max(p - 2, -1);
  }
  return {IsSearched(candidate) ? SearchEnd::Partner : SearchEnd::NoPartner, last_open};
}

void TagDeleter::StopAtNesting(int pos) {
  if (tag_.end_tag) {
    Say(kNestedEndTag);
  } else {
    const TagClass tag_class = ClassOfTag(tag_.name);
    for (const NestingMessage& m : kNestingMessages)
      if (m.tag_class == tag_class) Say(m.text);
  }
  text_.Flush();
  const auto caret = static_cast<std::uint16_t>(pos + 1);
  doc_.SetSelection(caret, caret);
}

StatusRefresh TagDeleter::Run(StatusLine& status) {
  const auto tag = FindTagUnderCaret();
  if (!tag) {
    Say(kNotOnTag);
    return StatusRefresh::None;
  }
  const auto [left, right] = *tag;
  const int inside = right - left - 1;
  tag_ = NameOfTagText(text_.Substr(left + 1, std::min(inside, kNameLength)));
  text_.Delete(left, right + 1);
  status.SetTextColor(kSearchingColor);
  status.ShowText(kSearching);

  // A tag without a name has no partner to look for; it goes alone.
  const bool searched =
      !tag_.name.empty() && (tag_.end_tag || ClassOfTag(tag_.name) != TagClass::Empty);
  if (searched) {
    // The start tag lies before the removed end tag, so the backward scan
    // begins left of it; whatever now follows at `left` was after the tag.
    const SearchResult found = tag_.end_tag ? SearchBackward(left - 1) : SearchForward(left);
    if (found.end == SearchEnd::Nested) {
      StopAtNesting(found.pos);
      return StatusRefresh::AtNextTick;
    }
    if (found.end == SearchEnd::Partner)
      DeleteTagAt(found.pos);
    else if (ClassOfTag(tag_.name) != TagClass::OptionalEnd)
      Say(kPartnerNotFound);
  }
  text_.Flush();
  view_.ScrollCaretIntoView();
  return StatusRefresh::AtNextTick;
}

}  // namespace

StatusRefresh TagDeletion(TextView& view, Platform& platform, StatusLine& status) {
  return TagDeleter(view, platform).Run(status);
}

}  // namespace vix
