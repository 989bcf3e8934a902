/*
 * Checks the page skeletons. BasicStructurePieces and FramesetStructurePieces turn a
 * StructureParams record and an encoding into a list of pieces, CharsetMeta gives the META line
 * for an encoding, and InsertSkeleton writes the pieces into a DocumentWindow and places the
 * caret. kHead and kTail hold the text every expected page shares, and kTail carries the '|' where
 * the caret must end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "authoring/document_skeletons.h"
#include "caret_marker.h"
#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix {
namespace {

// This holds the windows-1250 META line, so it only matches skeletons built for
// TextEncoding::Cp1250.
const std::string kHead =
    "<!-- HTML PAGE -->\r\n<HTML>\r\n<HEAD>\r\n"
    "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n";
const std::string kTail =
    "\r\n\r\n|\r\n\r\n</BODY></HTML>\r\n\r\n<!-- Created using Vix HTML Editor vs 6.1 -->";

// Each case edits a fresh default record through set, then compares the whole document.
struct SkeletonCase {
  const char* name;
  std::function<void(StructureParams&)> set;
  std::string marked;  // the document afterwards, '|' the caret
};

// Base font 3 writes nothing while 5 and 1 write BASEFONT. Colours come out in the order bgcolor,
// text, link, vlink, alink whatever order they were set in, with background last.
TEST(DocumentSkeletonsTest, BasicStructureWritesWhatTheRecordSets) {
  const std::string empty_head = kHead + "<TITLE></TITLE>\r\n</HEAD>\r\n\r\n";
  const SkeletonCase cases[] = {
      {"empty record", [](StructureParams&) {}, empty_head + "<BODY>" + kTail},
      {"base font 3 is not written", [](StructureParams& p) { p.base_font_size = 3; },
       empty_head + "<BODY>" + kTail},
      {"base font 5", [](StructureParams& p) { p.base_font_size = 5; },
       empty_head + "<BODY>\r\n<BASEFONT size=\"5\">" + kTail},
      {"background colour only",
       [](StructureParams& p) { p.ColorText(StructureColor::kBackground) = "#c0c0c0"; },
       empty_head + "<BODY bgcolor=#c0c0c0>" + kTail},
      {"picture", [](StructureParams& p) { p.background_picture = "img/back.gif"; },
       empty_head + "<BODY background=\"img/back.gif\">" + kTail},
      {"everything, colours in attribute order",
       [](StructureParams& p) {
         p.title = "Titul";
         p.ColorText(StructureColor::kActiveLink) = "#000005";
         p.ColorText(StructureColor::kVisitedLink) = "#000004";
         p.ColorText(StructureColor::kLink) = "#000003";
         p.ColorText(StructureColor::kText) = "#000002";
         p.ColorText(StructureColor::kBackground) = "#000001";
         p.background_picture = "b.jpg";
         p.base_font_size = 1;
       },
       kHead +
           "<TITLE>Titul</TITLE>\r\n</HEAD>\r\n\r\n<BODY bgcolor=#000001 text=#000002 "
           "link=#000003 vlink=#000004 alink=#000005 background=\"b.jpg\">\r\n"
           "<BASEFONT size=\"1\">" +
           kTail},
  };
  // A new platform and document per case keeps one case's text out of the next.
  for (const SkeletonCase& c : cases) {
    test::FakePlatform platform;
    DocumentWindow doc(platform, "");
    StructureParams params;
    c.set(params);
    InsertSkeleton(doc, BasicStructurePieces(params, TextEncoding::Cp1250));
    EXPECT_EQ(test::MarkedCaret(doc), c.marked) << c.name;
  }
}

TEST(DocumentSkeletonsTest, TheMetaLineDeclaresTheDocumentsEncoding) {
  EXPECT_EQ(CharsetMeta(TextEncoding::Utf8),
            "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n");
  const std::string page = BasicStructurePieces({}, TextEncoding::Utf8).front().text;
  // The META line follows the first three lines, at offset 20 + 8 + 8 = 36.
  EXPECT_EQ(page.find(CharsetMeta(TextEncoding::Utf8)),
            std::string("<!-- HTML PAGE -->\r\n<HTML>\r\n<HEAD>\r\n").size());
  // The frameset page puts its charset at the same offset as the basic page.
  EXPECT_EQ(FramesetStructurePieces(TextEncoding::Utf8).front().text.find("charset=utf-8"),
            page.find("charset=utf-8"));
}

// The expected page is the empty basic page without its "<BODY>" tag; the caret sits between the
// two blank lines.
TEST(DocumentSkeletonsTest, FramesetPageLeavesTheCaretBetweenTheLineBreaksUnderTheHead) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  InsertSkeleton(doc, FramesetStructurePieces(TextEncoding::Cp1250));
  EXPECT_EQ(test::MarkedCaret(doc),
            kHead +
                "<TITLE></TITLE>\r\n</HEAD>\r\n\r\n|\r\n\r\n</BODY></HTML>\r\n\r\n"
                "<!-- Created using Vix HTML Editor vs 6.1 -->");
}

TEST(DocumentSkeletonsTest, TheSkeletonGoesBeforeASelectionAndStopsWhenTheDocumentIsFull) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText("abc");
  doc.SetSelection(0, 3);
  InsertSkeleton(doc, FramesetStructurePieces(TextEncoding::Cp1250));
  // With "abc" selected, the skeleton goes in before it, so "abc" is left at the document's end.
  EXPECT_EQ(doc.Text().substr(doc.Text().size() - 3), "abc");

  DocumentWindow full(platform, "");
  // This leaves 200 characters of room.
  const std::string filler(kMaxTextLength - 200, 'x');
  full.InsertText(filler);
  InsertSkeleton(full, BasicStructurePieces({}, TextEncoding::Cp1250));
  // The head fits; the closing piece no longer does, and the BODY's end
  // before it stays.
  EXPECT_EQ(platform.beeps, 1);
  // "<BODY>\r\n" is found exactly 8 characters before the end, so it was the last text to go in
  // and the refused closing piece added nothing.
  EXPECT_EQ(full.Text().substr(filler.size()).find("<BODY>\r\n"),
            full.Text().size() - filler.size() - 8);
}

}  // namespace
}  // namespace vix
