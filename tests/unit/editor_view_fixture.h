#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogs/app_settings.h"
#include "editor/document_window.h"
#include "editor/editor_state.h"
#include "editor/key_editing.h"
#include "editor/mouse_editing.h"
#include "editor/text_view.h"
#include "fake_platform.h"

namespace vix::test {

// A document with its view and keyboard/mouse handling, as one window of
// the program has them. The view is 80 columns by 25 lines.
struct ViewFixture : ::testing::Test {
  FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  EditorState state;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
  KeyEditing keys{doc, view, state};
  MouseEditing mouse{doc, view};

  ViewFixture() {
    view.SetClientSize(80 * 8, 25 * 16 + 4);
    view.SetFocus(true);
  }

  void SetText(std::string_view text, std::uint16_t caret = 0) {
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelReversed(false);
    doc.SetSelection(caret, caret);
    view.TakePendingRepaint();
  }
  void Press(EditKey key, int times = 1) {
    for (int i = 0; i < times; ++i) keys.KeyDown(key);
  }
  void ShiftPress(EditKey key, int times = 1) {
    state.shift_down = true;
    Press(key, times);
    state.shift_down = false;
  }
  // Types cp1250 characters, or any characters.
  void Type(std::string_view cp1250) {
    for (char c : cp1250) keys.Character(Cp1250Character(static_cast<unsigned char>(c)));
  }
  void Type(std::u32string_view chars) {
    for (char32_t c : chars) keys.Character(c);
  }
};

}  // namespace vix::test
