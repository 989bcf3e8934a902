#pragma once
#include "dialogs/app_settings.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "tests/unit/fake_platform.h"

namespace vix::bench {

// A document with the view that shows it, as the commands find them.
struct ViewedDocument {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
};

}  // namespace vix::bench
