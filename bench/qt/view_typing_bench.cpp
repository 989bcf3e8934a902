// Typing into the desktop view: 200 letters into the middle of each of the
// four 64,000-character shapes, every key delivered as Qt delivers it and
// followed by the repaint it causes. Reports the process's CPU time per key,
// painting included. Run under a display or QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>

#include "bench/shape_texts.h"
#include "editor/codepage.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "frontends/qt/main_frame.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

constexpr int kKeys = 200;
// Room for the typed keys below the length limit.
constexpr std::size_t kShapeLength = kMaxTextLength - kKeys;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

QApplication& App() {
  static int argc = 1;
  static char name[] = "vix_qt_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// The main window at the size the issue measured, with one document
// holding `text` and the caret in the middle of its middle line.
struct TypingFrame {
  explicit TypingFrame(const std::string& text) {
    frame.resize(800, 600);
    frame.show();
    frame.Start();
    frame.main().documents().CreateUntitled();
    QApplication::setActiveWindow(&frame);
    DocumentWindow& doc = *frame.main().ActiveDocument();
    doc.InsertText(text);
    const std::size_t mark = text.rfind("\r\n", text.size() / 2);
    const std::size_t start = mark == std::string::npos ? 0 : mark + 2;
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    caret = static_cast<std::uint16_t>(start + (end - start) / 2);
    PutCaret(0);
  }

  // Puts the caret back and lets the view catch up; `typed` characters
  // before it are removed first.
  void PutCaret(int typed) {
    DocumentWindow& doc = *frame.main().ActiveDocument();
    doc.SetSelection(caret, static_cast<std::uint16_t>(caret + typed));
    if (typed) doc.InsertText("");
    doc.SetSelection(caret, caret);
    TextView& view = *frame.main().View(frame.main().FocusSlot());
    view.ScrollCaretIntoView();
    view.RepaintAll();
    frame.Refresh();
    QApplication::processEvents();
  }

  void Type(char letter) {
    QWidget* target = QApplication::focusWidget();
    const QString text(QChar::fromLatin1(letter));
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
    // The repaint the key asked for.
    QApplication::processEvents();
  }

  bool application = (App(), true);
  test::TempDir dir;
  test::FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), "", ""};
  std::uint16_t caret = 0;
};

void TypeKeys(benchmark::State& s, const std::string& text) {
  TypingFrame t(text);
  double cpu = 0;
  for (auto _ : s) {
    const double from = ProcessCpuSeconds();
    for (int i = 0; i < kKeys; ++i) t.Type(static_cast<char>('a' + i % 26));
    cpu += ProcessCpuSeconds() - from;
    s.PauseTiming();
    t.PutCaret(kKeys);
    s.ResumeTiming();
  }
  s.counters["cpu_ms_per_key"] = cpu * 1e3 / (static_cast<double>(kKeys) * s.iterations());
}

void BM_TypeIntoTagDenseText(benchmark::State& s) { TypeKeys(s, bench::TagText(kShapeLength, 80)); }
void BM_TypeIntoOneLine(benchmark::State& s) {
  TypeKeys(s, bench::TagText(kShapeLength, kShapeLength));
}
void BM_TypeIntoEmptyLines(benchmark::State& s) { TypeKeys(s, bench::EmptyLines(kShapeLength)); }
void BM_TypeIntoPage(benchmark::State& s) {
  std::string page = Utf8ToCp1250WithReferences(bench::PageText(kShapeLength + 1000));
  page.resize(kShapeLength);
  TypeKeys(s, page);
}

// Each iteration is 200 keys; the time columns are the process's CPU time.
BENCHMARK(BM_TypeIntoTagDenseText)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoOneLine)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoEmptyLines)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoPage)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vix
