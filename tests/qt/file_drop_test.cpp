/*
 * Tests how dropped files reach the main frame. DroppedFiles keeps only the local-file URLs of a
 * drag's data, in their order. FrameDropTest routes synthetic drag-enter and drop events the way
 * Qt does. The events go to the widget under the point, or to its nearest ancestor that accepts
 * drops. A drop is sent only after its enter event was accepted. Names reads the open documents'
 * file names in slot order, so the tests can compare them with what was dropped.
 */
#include "frontends/qt/file_drop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

#include "frontends/qt/main_frame.h"
#include "qt_app.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

TEST(DroppedFilesTest, TakesTheLocalFilesOfTheUriListInOrder) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/pages/b.htm"), QUrl("https://example.com/a.htm"),
                QUrl::fromLocalFile("/pages/a b.htm")});
  // The https URL is skipped, the order is kept, and the space in "a b.htm" comes back decoded.
  EXPECT_EQ(DroppedFiles(data), (std::vector<std::string>{"/pages/b.htm", "/pages/a b.htm"}));
  QMimeData text;
  text.setText("/pages/b.htm");
  // Plain text that happens to be a path is not a file list.
  EXPECT_TRUE(DroppedFiles(text).empty());
}

// Drags are sent where Qt sends them: to the widget under the pointer or
// the nearest parent that takes drops.
struct FrameDropTest : ::testing::Test {
  // Sizing, showing and processing events lay the children out, so childAt finds the real widget
  // under a point.
  FrameDropTest() {
    frame.resize(800, 600);
    frame.show();
    QApplication::processEvents();
  }

  // Returns nullptr when nothing on the way up accepts drops, and Drop then reports the drag as
  // unwelcome.
  QWidget* DropTarget(QPoint at) {
    QWidget* widget = frame.childAt(at);
    while (widget && !widget->acceptDrops()) widget = widget->parentWidget();
    return widget;
  }
  QPoint MdiCentre() {
    const QMdiArea* mdi = frame.findChild<QMdiArea*>();
    return mdi->mapTo(&frame, mdi->rect().center());
  }
  // A drag of `urls` entering at `at` and dropped there; whether the drag
  // was welcome.
  bool Drop(const QList<QUrl>& urls, QPoint at) {
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = DropTarget(at);
    if (!target) return false;
    // The events carry the point in the target's own coordinates, as Qt delivers them.
    const QPoint local = target->mapFrom(&frame, at);
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Walks every slot from 0 to kSlots - 1 and skips the empty ones, so the names come in slot
    // order.
    for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
      if (const DocumentWindow* doc = frame.main().documents().Document(slot))
        names.push_back(doc->FileName());
    return names;
  }
  QList<QUrl> Pages(std::initializer_list<const char*> names) {
    QList<QUrl> urls;
    // Each page is written with the content "<P>text"; Write returns the path that goes into the
    // URL.
    for (const char* name : names) urls.push_back(FileUrl(dir.Write(name, "<P>text")));
    return urls;
  }

  // This member is initialised first, so the QApplication exists before frame, the last member, is
  // built. The comma expression lets a void call run as a member initialiser.
  bool application_ = (test::EnsureQtApp(), true);
  test::TempDir dir;
  test::FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), ""};
};

// A drag holding only a web URL is refused. Two files then open in slots 0 and 1, in the order
// dropped.
TEST_F(FrameDropTest, DroppedFilesOpenAsTheCommandLinesDoUpToTheLimit) {
  EXPECT_FALSE(Drop({QUrl("https://example.com/a.htm")}, MdiCentre()));
  EXPECT_TRUE(Drop(Pages({"a.htm", "b.htm"}), MdiCentre()));
  EXPECT_EQ(Names(), (std::vector<std::string>{dir.Path("a.htm"), dir.Path("b.htm")}));
  // Slot 1 now has a view, so the next drop at the centre lands over a document window, not the
  // empty MDI area. Of its three files, c.htm and d.htm open. e.htm is named in the one message
  // and appears in the recent list as Entry(1).
  ASSERT_TRUE(frame.View(1));
  // Over a document window now; three more files find room for two.
  EXPECT_TRUE(Drop(Pages({"c.htm", "d.htm", "e.htm"}), MdiCentre()));
  EXPECT_EQ(frame.main().documents().DocumentCount(), 4);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find(dir.Path("e.htm")), std::string::npos);
  EXPECT_EQ(frame.main().recent().Entry(1), dir.Path("e.htm"));
}

TEST_F(FrameDropTest, TheCommandLinesFilesOpenAtTheFirstTick) {
  const std::vector<std::string> files = {dir.Write("x.htm", "x"), dir.Write("y.htm", "y")};
  // The files go to the constructor and open only after Start and one Tick, each with its own
  // view.
  MainFrame started{platform, dir.Path("started.dsk"), "", "", files};
  started.Start();
  started.Tick();
  EXPECT_EQ(started.main().documents().DocumentCount(), 2);
  EXPECT_TRUE(started.View(0) && started.View(1));
}

}  // namespace
}  // namespace vix
