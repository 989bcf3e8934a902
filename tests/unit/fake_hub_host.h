#pragma once
#include <string>
#include <vector>

#include "authoring/hub_host.h"
#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix::test {

// A main window stand-in for the command hub: one document that has the
// focus unless a test takes it away, and a log of what the hub asked for.
class FakeHubHost : public HubHost {
 public:
  FakePlatform platform_;
  DocumentWindow doc{platform_, ""};
  bool has_focus = true;
  int document_count = 1;
  std::vector<std::string> calls;

  DocumentWindow* ActiveDocument() override { return has_focus ? &doc : nullptr; }
  Platform& platform() override { return platform_; }
  int DocumentCount() const override { return document_count; }
  void SetDocumentCommands(bool on) override { Log("SetDocumentCommands", on); }
  void OpenRecentFile(int n) override { Log("OpenRecentFile", n); }
  void DefaultProcessing(CommandId id) override { Log("DefaultProcessing", id); }

 private:
  void Log(const char* what, int n) {
    calls.push_back(std::string(what) + " " + std::to_string(n));
  }
};

}  // namespace vix::test
