#pragma once
#include <string_view>

namespace vix {

// How a tag relates to its end tag. Both tag structure tools (tag deletion
// and the document check) use the same classes.
enum class TagClass {
  Empty,        // never has an end tag: IMG, BR, comments ("!")...
  OptionalEnd,  // the end tag may be left out: P, LI, TD...
  NoNesting,    // must not be opened again while open: B, A, FORM...
  Other,        // every other name: the end tag is required
};

// The class of a tag name, compared without regard to (ASCII) case.
TagClass ClassOfTag(std::string_view name);

// Tags that only make sense inside a container and go with it when the
// container is deleted together with its content's markup.
enum class InnerTagGroup { Table, DefinitionList, List };
bool IsInnerTag(InnerTagGroup group, std::string_view name);

// ASCII comparison without regard to case; tag names are plain ASCII.
bool SameTagName(std::string_view a, std::string_view b);

}  // namespace vix
