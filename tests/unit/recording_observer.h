/*
 * A DocumentObserver that turns each notice into a line of text, so tests can compare the whole
 * sequence of notices with one expected list.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/document_observer.h"

namespace vix::test {

// Keeps what the document told, in order.
struct RecordingObserver : DocumentObserver {
  std::vector<std::string> told;
  // A change at 3 removing 1 and inserting 2 with lines moved becomes "text 3 -1 +2 lines".
  void TextReplaced(const TextChange& c) override {
    told.push_back("text " + std::to_string(c.pos) + " -" + std::to_string(c.removed) + " +" +
                   std::to_string(c.inserted) + (c.lines_moved ? " lines" : ""));
  }
  void SelectionChanged(std::uint16_t start, std::uint16_t end) override {
    told.push_back("selection from " + std::to_string(start) + "," + std::to_string(end));
  }
  void ModifiedChanged() override { told.push_back("modified"); }
};

}  // namespace vix::test
