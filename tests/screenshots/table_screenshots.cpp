// Draws the table parameters dialog and a page with a generated table, for
// the pictures in docs/ (run under a display or QT_QPA_PLATFORM=offscreen):
//   table_screenshots DIALOG.png PAGE.png
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <deque>
#include <string>

#include "authoring/generated_table.h"
#include "dialogs/app_settings.h"
#include "dialogs/table_from_text_dialog.h"
#include "editor/codepage.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "frontends/qt/document_view.h"
#include "frontends/qt/qt_platform.h"
#include "frontends/qt/template_dialog.h"
#include "tests/unit/fake_platform.h"

namespace {

// Shows the table-from-text dialog filled with a light yellow colour and two more field values,
// and saves a grab of it; returns whether the picture was saved.
bool SaveDialog(const char* out) {
  vix::QtPlatform platform;
  vix::CustomColors custom = vix::DefaultCustomColors();
  vix::ColorPicker picker{custom};
  const vix::DialogTemplate dialog = vix::TableFromTextDialog(picker);
  vix::TableFromTextParams params;
  params.color_wanted = true;
  params.color = vix::MakeRgb(0xff, 0xff, 0xcc);
  params.color_text = "#ffffcc";
  // The values start from the parameters for a table made from the selection; two fields are then
  // set by their ids.
  vix::DialogValues values = vix::TableFromTextToValues(params, vix::TableSource::kSelection);
  values.SetText(106, "1");
  values.SetText(109, "95");
  vix::TemplateDialog widget(dialog, values, platform, nullptr);
  widget.show();
  // Handling pending events once lets the shown dialog lay itself out before it is grabbed.
  QApplication::processEvents();
  return widget.grab().save(out);
}

// A three-column price list generated with a question for every row and
// cell, answered as a user would.
bool SavePage(const char* out) {
  vix::test::FakePlatform platform;
  std::deque<std::string> texts = {"Zboží", "Cena", "Sklad", "Mouka", "25 Kč",
                                   "ano",   "Cukr", "32 Kč", "ne"};
  // Answers every dialog GenerateTable opens and accepts it: the table setup gets 3 and 3, each
  // cell the next text from the queue in order, each row one check off and another on.
  platform.dialog_answer = [&texts](const vix::DialogTemplate& d, vix::DialogValues& v) {
    if (d.name == "tabset") {
      v.SetNumber(101, 3);
      v.SetNumber(102, 3);
    } else if (d.name == "tdedit") {
      // The queued texts are UTF-8; the document takes cp1250, so each is converted before use.
      v.SetText(109, vix::Utf8ToCp1250WithReferences(texts.front()));
      texts.pop_front();
    } else if (d.name == "tredit") {
      v.SetChecked(101, false);
      v.SetChecked(103, true);
    }
    return true;
  };
  vix::DocumentWindow doc(platform, "");
  doc.InsertText(vix::Utf8ToCp1250WithReferences("<HTML>\r\n<BODY>\r\n<H1>Ceník</H1>\r\n"));
  vix::GeneratedTableRecords records;
  vix::CustomColors custom = vix::DefaultCustomColors();
  vix::ColorPicker picker{custom};
  vix::GenerateTable(&doc, platform, records, picker);
  // Puts the caret at the end of the text so the closing tags follow the generated table.
  doc.SetSelection(doc.GetTextLength(), doc.GetTextLength());
  doc.InsertText("\r\n</BODY>\r\n</HTML>\r\n");
  vix::AppSettings settings;
  vix::TagColors colours;
  vix::TextView view(doc, platform, settings, colours);
  // The view gets the size of the image it is painted into.
  view.SetClientSize(720, 200);
  QImage image(720, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  vix::DrawViewPaint(painter, view.PaintFull());
  painter.end();
  return image.save(out);
}

}  // namespace

// Exits with 2 on wrong arguments, otherwise 0 only when both pictures are saved; the page is not
// drawn when the dialog fails.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIALOG.png PAGE.png\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  return SaveDialog(argv[1]) && SavePage(argv[2]) ? 0 : 1;
}
