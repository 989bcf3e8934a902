/*
 * Tests BatchPlatform, which answers every interactive platform call from a queue of directives
 * parsed by ParseScript. It covers dialogs, message boxes, colour, file and popup choices, and the
 * launch, browser, associate and exit calls. Each call prints one line to the given stream, ending
 * in "(unanswered)" when the queue held no fitting answer and a default was taken. The Bench
 * fixture builds one dialog with rules that log each change, queues a script and calls RunDialog.
 * The tests then compare the values, the log and the printed lines. A setting that a control
 * cannot take throws ScriptError, whose report names the script line.
 */
#include "frontends/batch/batch_platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/current_directory_keeper.h"
#include "platform/current_directory.h"
#include "resources/menu_item.h"
#include "unit/image_fixtures.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

// A dialog with one control of each kind that takes a setting. Its rules
// log every change with the text of 101 at that moment; the button 106
// writes into 101; the colour button 107 asks the platform for a colour.
struct Bench {
  std::ostringstream out;
  // out must be declared before platform, because members are built in declaration order and the
  // platform is given the stream.
  BatchPlatform platform{out};
  DialogTemplate dialog;
  DialogValues values;
  std::vector<std::string> log;

  Bench() {
    dialog.name = "TablePar";
    dialog.caption = "Tabulka";
    // The returned reference points into the controls vector and can dangle after the next
    // push_back. Each use therefore finishes before add is called again; number sets its range on
    // the very next line.
    auto add = [&](ControlId id, ControlKind kind) -> ControlTemplate& {
      dialog.controls.push_back({});
      dialog.controls.back().id = id;
      dialog.controls.back().kind = kind;
      return dialog.controls.back();
    };
    // With capacity 5, the log shows a text keeping 4 characters: "abcdefgh" becomes "abcd".
    add(101, ControlKind::Text).capacity = 5;
    ControlTemplate& number = add(102, ControlKind::Number);
    // The range 1 to 10 is what rejects 20 in the validator test.
    number.min = 1, number.max = 10;
    add(103, ControlKind::Radio).group = 1;
    add(104, ControlKind::Radio).group = 1;
    add(105, ControlKind::Check);
    add(106, ControlKind::Button);
    add(107, ControlKind::ColorButton);
    add(kIdOk, ControlKind::Button);
    // Each change is logged with 101's text at that moment. While 105 is checked, 102 is greyed,
    // which later makes a setting of 102 a script error.
    dialog.on_change = [this](DialogValues& v, ControlId id) {
      log.push_back(std::to_string(id) + ":" + v.Text(101));
      v.Enable(102, !v.Checked(105));
    };
    // The colour chosen is stored only if ChooseColor returns one; a cancelled choice keeps the
    // old colour.
    dialog.on_click = [this](DialogValues& v, ControlId id, Platform& p) {
      log.push_back("click " + std::to_string(id));
      if (id == 106) v.SetText(101, "btn");
      if (id == 107) {
        std::array<Rgb, 16> custom{};
        if (auto c = p.ChooseColor(v[107].color, custom)) v[107].color = *c;
      }
    };
    // These starting values are what "show" prints and what a cancelled dialog keeps. 102 is 3,
    // radio 103 is on, and 107 falls back to 1,2,3 when cleared.
    values.SetNumber(102, 3);
    values.SetChecked(103, true);
    values[107].default_color = MakeRgb(1, 2, 3);
  }

  void Queue(std::string_view script) {
    // ASSERT_TRUE only returns from Queue, so a rejected directive fails the test without stopping
    // the caller.
    for (const Directive& d : ParseScript(script)) ASSERT_TRUE(platform.QueueAnswer(d));
  }
};

TEST(BatchPlatform, SettingsApplyInOrderEachWithItsReaction) {
  Bench b;
  b.Queue("dialog tablepar 101=\"ab\" 101=\"abcdefgh\" 106=@click 104=1 105=1 107=#ff0000 ok");
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  // Trace of the log. "ab" is logged as set. "abcdefgh" is logged cut to "abcd". The click on 106
  // sets 101 to "btn" with no change entry for 101. From then on, every later change logs "btn".
  EXPECT_EQ(b.log, (std::vector<std::string>{"101:ab", "101:abcd", "click 106", "104:btn",
                                             "105:btn", "107:btn"}));
  EXPECT_FALSE(b.values.Checked(103));
  EXPECT_TRUE(b.values.Checked(104));
  EXPECT_FALSE(b.values.Enabled(102));
  EXPECT_TRUE(b.values[107].defined);
  EXPECT_EQ(b.values[107].color, MakeRgb(255, 0, 0));
  // Only the dialog itself prints a line, however many settings its answer applied.
  EXPECT_EQ(b.out.str(), "dialog TablePar \"Tabulka\" -> ok\n");
}

TEST(BatchPlatform, RefusedOkTakesTheNextAnswerOfThatTemplate) {
  Bench b;
  // 20 is outside 1 to 10, so OK is refused with a validator message, and "answer ok" closes that
  // message. The "dialog goto" answer is for another template and is passed over. The next
  // TablePar answer then supplies 7.
  b.Queue("dialog TablePar 102=20 ok\nanswer ok\ndialog goto ok\ndialog TablePar 102=7 ok");
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  EXPECT_EQ(b.values.Text(102), "7");
  EXPECT_EQ(b.out.str(),
            "message exclamation ok \"Validator\" \"Hodnota není v intervalu od 1 do 10.\" -> ok\n"
            "dialog TablePar \"Tabulka\" -> ok\n");
}

TEST(BatchPlatform, RefusedOkWithoutAnotherAnswerCancelsAndKeepsTheValues) {
  Bench b;
  b.dialog.on_ok = [](const DialogValues& v) -> std::optional<std::string> {
    if (v.Text(101).empty()) return "Zadejte text.";
    return std::nullopt;
  };
  b.Queue("dialog TablePar 102=4 ok");
  EXPECT_FALSE(b.platform.RunDialog(b.dialog, b.values));
  // The OK was refused and no TablePar answer followed, so the dialog is cancelled. 102 keeps its
  // starting 3, not the 4 from the answer.
  EXPECT_EQ(b.values.Text(102), "3");
  EXPECT_EQ(b.out.str(),
            "message exclamation ok \"Validator\" \"Zadejte text.\" -> ok (unanswered)\n"
            "dialog TablePar \"Tabulka\" -> cancel\n");
}

TEST(BatchPlatform, ColorButtonClickUsesTheNextColourAnswerAndRightClickClears) {
  Bench b;
  // The colour answer is queued before the dialogs that use it. The click on 107 reaches
  // ChooseColor, which takes it. "107=-" is a right-click that clears the colour.
  b.Queue("color #00ff00\ndialog TablePar 107=@click ok\ndialog TablePar 107=- ok");
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  EXPECT_EQ(b.values[107].color, MakeRgb(0, 255, 0));
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  EXPECT_FALSE(b.values[107].defined);
  // Clearing marks the colour undefined and puts back default_color.
  EXPECT_EQ(b.values[107].color, MakeRgb(1, 2, 3));
  EXPECT_EQ(b.out.str(),
            "color #000000 -> #00ff00\n"
            "dialog TablePar \"Tabulka\" -> ok\n"
            "dialog TablePar \"Tabulka\" -> ok\n");
}

TEST(BatchPlatform, SettingsAControlCannotTakeAreScriptErrors) {
  struct Case {
    const char* script;
    const char* report;
  } cases[] = {
      {"dialog TablePar 150=1 ok", "error 1: dialog TablePar has no control 150"},
      {"dialog TablePar 105=2 ok",
       "error 1: dialog TablePar: control 105 (check box) cannot take a number"},
      {"dialog TablePar 101=#ffffff ok",
       "error 1: dialog TablePar: control 101 (text field) cannot take a colour"},
      {"dialog TablePar 105=1 102=5 ok", "error 1: dialog TablePar: control 102 is disabled"},
      {"dialog TablePar 1=@click ok",
       "error 1: dialog TablePar: control 1 (button) cannot take a click"},
  };
  for (const auto& c : cases) {
    Bench b;
    b.Queue(c.script);
    try {
      b.platform.RunDialog(b.dialog, b.values);
      ADD_FAILURE() << c.script;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Report(), c.report);
    }
  }
}

TEST(BatchPlatform, ShowAndButtonsPrintTheControlsAsTheyStand) {
  Bench b;
  ControlTemplate list = DropDownList(108, {});
  list.items = {"jedna", "dvě"};
  // Inserting the list at index 2 shifts the later controls up by one, so 106 is at index 6 and OK
  // at index 8.
  b.dialog.controls.insert(b.dialog.controls.begin() + 2, list);
  b.dialog.controls.push_back(Label("Popis", {}));
  b.dialog.controls.back().id = 109;
  b.dialog.controls[6].label = "&Výchozí";  // 106 (after the list)
  b.dialog.controls.back().label = "Popis";
  b.dialog.controls[8].label = "OK";
  // record sets the order in which show prints fields. The controls not recorded that still take a
  // value follow in template order (108, then 107). The label and the buttons are left out.
  b.dialog.record = {101, 103, 104, 105, 102};
  b.Queue("dialog TablePar show 101=\"a\\\"\\tč\" 105=1 107=#ff0000 108=\"dvě\" show buttons ok");
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  // The drop-down stores the text of the chosen row and also its index.
  EXPECT_EQ(b.values.Text(108), "dv\xEC");  // the chosen row, cp1250
  EXPECT_EQ(b.values[108].selected, 1);
  EXPECT_EQ(b.values[107].text, "#ff0000");
  // Text in show output is escaped as in the script: a quote is printed as \" and a tab as \t. The
  // second listing has 102 "grey" because the answer checked 105.
  EXPECT_EQ(b.out.str(),
            "field 101 \"\"\n"
            "field 103 on\n"
            "field 104 off\n"
            "field 105 off\n"
            "field 102 \"3\"\n"
            "field 108 \"\"\n"
            "item 108 \"jedna\"\n"
            "item 108 \"dvě\"\n"
            "field 107 none\n"
            "field 101 \"a\\\"\\tč\"\n"
            "field 103 on\n"
            "field 104 off\n"
            "field 105 on\n"
            "field 102 \"3\" grey\n"
            "field 108 \"dvě\"\n"
            "item 108 \"jedna\"\n"
            "item 108 \"dvě\"\n"
            "field 107 #ff0000\n"
            "button 106 \"&Výchozí\"\n"
            "button 1 \"OK\"\n"
            "dialog TablePar \"Tabulka\" -> ok\n");
}

TEST(BatchPlatform, GreyOkDoesNothingAndTheNextAnswerOfTheTemplateFollows) {
  Bench b;
  // OK stays grey while 101 is empty.
  b.dialog.on_change = [](DialogValues& v, ControlId) { v.Enable(kIdOk, !v.Text(101).empty()); };
  b.values.Enable(kIdOk, false);
  b.Queue(
      "dialog TablePar buttons ok\ndialog TablePar 101=\"x\" buttons ok\n"
      "dialog TablePar 101= ok");
  // In the first answer "buttons" prints OK as grey, and the ok is ignored, so the next TablePar
  // answer is taken. Its 101="x" enables OK before "buttons" prints it.
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  EXPECT_EQ(b.values.Text(101), "x");
  b.values.Enable(kIdOk, false);
  // "101=" empties the text, so OK stays grey and the ok does nothing. With no answers left the
  // dialog is cancelled, and 101 keeps "x".
  EXPECT_FALSE(b.platform.RunDialog(b.dialog, b.values));  // no answer left after the grey OK
  EXPECT_EQ(b.values.Text(101), "x");
  EXPECT_EQ(b.out.str(),
            "button 106 \"\"\n"
            "button 1 \"\" grey\n"
            "button 106 \"\"\n"
            "button 1 \"\"\n"
            "dialog TablePar \"Tabulka\" -> ok\n"
            "dialog TablePar \"Tabulka\" -> cancel\n");
}

TEST(BatchPlatform, QueuedFailuresFailTheNextCallOfTheirKindAfterItsLine) {
  Bench b;
  // Each "fail" affects only the next call of its own kind. Two launch failures make the first two
  // launches fail, even with an exitwindows call between them. Every call still prints its line,
  // whether it failed or not.
  b.Queue("fail launch\nfail launch\nfail exitwindows\nfail associate\nfail browser");
  EXPECT_FALSE(b.platform.Launch("calc", "/tmp"));
  EXPECT_TRUE(b.platform.ExitWindows() == false);
  EXPECT_FALSE(b.platform.Launch("calc", "/tmp"));
  EXPECT_TRUE(b.platform.Launch("calc", "/tmp"));
  EXPECT_TRUE(b.platform.ExitWindows());
  EXPECT_FALSE(b.platform.Associate(".htm", "VixMarkUp"));
  EXPECT_TRUE(b.platform.Associate(".htm", "VixMarkUp"));
  EXPECT_FALSE(b.platform.OpenInBrowser("file:///a.htm"));
  EXPECT_TRUE(b.platform.OpenInBrowser("file:///a.htm"));
  EXPECT_EQ(b.out.str(),
            "launch \"calc\" \"/tmp\"\nexitwindows\nlaunch \"calc\" \"/tmp\"\n"
            "launch \"calc\" \"/tmp\"\nexitwindows\n"
            "associate \".htm\" \"VixMarkUp\"\nassociate \".htm\" \"VixMarkUp\"\n"
            "browser \"file:///a.htm\"\nbrowser \"file:///a.htm\"\n");
}

TEST(BatchPlatform, UnansweredQuestionsTakeTheirDefaults) {
  Bench b;
  // The defaults follow the buttons: Ok gives Ok, YesNo gives No and YesNoCancel gives Cancel.
  // Dialogs, colour, file and popup choices all count as cancelled.
  EXPECT_EQ(b.platform.ShowMessage(MessageIcon::None, MessageButtons::Ok, "A", "t"),
            MessageAnswer::Ok);
  EXPECT_EQ(b.platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNo, "A", "t"),
            MessageAnswer::No);
  EXPECT_EQ(b.platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel, "A", "t"),
            MessageAnswer::Cancel);
  EXPECT_FALSE(b.platform.RunDialog(b.dialog, b.values));
  std::array<Rgb, 16> custom{};
  EXPECT_FALSE(b.platform.ChooseColor(MakeRgb(255, 255, 255), custom));
  EXPECT_FALSE(b.platform.ChooseFile(FileDialogKind::Open, "*.htm"));
  EXPECT_FALSE(b.platform.TrackPopupMenu("editmenu", {}));
  // Only the About box of the start-up closes by itself.
  b.dialog.name = "About";
  EXPECT_FALSE(b.platform.RunDialog(b.dialog, b.values));
  // Outside start-up, About is cancelled like any other unanswered dialog.
  b.platform.SetStartingUp(true);
  EXPECT_TRUE(b.platform.RunDialog(b.dialog, b.values));
  EXPECT_EQ(b.out.str(),
            "message none ok \"A\" \"t\" -> ok (unanswered)\n"
            "message question yesno \"A\" \"t\" -> no (unanswered)\n"
            "message question yesnocancel \"A\" \"t\" -> cancel (unanswered)\n"
            "dialog TablePar \"Tabulka\" -> cancel (unanswered)\n"
            "color #ffffff -> cancel (unanswered)\n"
            "file open \"*.htm\" -> cancel (unanswered)\n"
            "popup editmenu -> cancel (unanswered)\n"
            "dialog About \"Tabulka\" -> cancel (unanswered)\n"
            "dialog About \"Tabulka\" -> ok\n");
}

TEST(BatchPlatform, AnswersMustFitTheirMessageBox) {
  Bench b;
  b.Queue("answer yes\nanswer no");
  // The first answer is yes, which an OK/Cancel box cannot take. The call throws before printing,
  // and the report names the answer's script line.
  try {
    b.platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::OkCancel, "Vix", "Chyba");
    ADD_FAILURE();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.Report(),
              "error 1: answer yes does not fit the message box \"Vix\" \"Chyba\" (okcancel)");
  }
  // The rejected yes is used up, so the following YesNo box gets the queued no.
  EXPECT_EQ(b.platform.ShowMessage(MessageIcon::None, MessageButtons::YesNo, "V", "?"),
            MessageAnswer::No);
  EXPECT_EQ(b.out.str(), "message none yesno \"V\" \"?\" -> no\n");
}

TEST(BatchPlatform, PopupAnswersChooseShownItems) {
  Bench b;
  std::vector<MenuItem> menu = {{"&Kopírovat", 601, 0, {}},
                                {"", 0, kMenuSeparator, {}},
                                {"Tagy", 0, 0, {{"&B", 602, 0, {}}, {"&I", 603, kMenuGrey, {}}}}};
  b.Queue("popup 602\npopup 603\npopup 604");
  EXPECT_EQ(b.platform.TrackPopupMenu("editmenu", menu), 602);
  // Each bad popup answer reports its own line, 2 and 3. Only the successful choice prints.
  for (const char* report : {"error 2: popup editmenu: item 603 is grey",
                             "error 3: popup editmenu: item 604 is not in the menu"}) {
    try {
      b.platform.TrackPopupMenu("editmenu", menu);
      ADD_FAILURE() << report;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Report(), report);
    }
  }
  EXPECT_EQ(b.out.str(), "popup editmenu -> 602\n");
}

TEST(BatchFileAnswer, TypedNamesFollowTheDialogsOkRules) {
  namespace fs = std::filesystem;
  CurrentDirectoryKeeper keeper;  // the dialogs move it
  // The process id keeps concurrent runs apart.
  fs::path dir = fs::temp_directory_path() / ("vix_file_answer_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub" / "deeper");
  std::ostringstream out;
  BatchPlatform platform(out);
  const std::string d = dir.string();
  for (const Directive& x : ParseScript("file \"sub\"\nfile \"index\"\n"
                                        "file \"" +
                                        d +
                                        "/sub/a.b.htm\"\n"
                                        "file \"*.gif\"\nfile cancel\n"
                                        "file \"missing\"\nfile \"sub/./deeper/\"\n"
                                        "file \"sub\"\n"))
    platform.QueueAnswer(x);
  // "sub" enters that directory and the next answer is read from there. "index" then takes the
  // filter's .htm extension.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Open, d + "/*.htm"), d + "/sub/index.htm");
  // A name that already has an extension is kept as typed, even though it contains a dot.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Save, d + "/*.htm"), d + "/sub/a.b.htm");
  // A pattern answer becomes the dialog's filter and the dialog reads the next answer, which here
  // is cancel.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Image, d + "/*.gif"), std::nullopt);
  // "missing" is not an existing directory and is passed over. "sub/./deeper/" is returned without
  // the "." part or the trailing slash.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Directory, d + "/"), d + "/sub/deeper");
  // "sub" changes directory, but then no answer is left, so the dialog is cancelled.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Open, d + "/*.*"), std::nullopt);
  fs::remove_all(dir);
  EXPECT_EQ(out.str(), "file open \"" + d + "/*.htm\" -> \"" + d + "/sub/index.htm\"\n" +
                           "file save \"" + d + "/*.htm\" -> \"" + d + "/sub/a.b.htm\"\n" +
                           "file image \"" + d + "/*.gif\" -> cancel\n" + "file dir \"" + d +
                           "/\" -> \"" + d + "/sub/deeper\"\n" + "file open \"" + d +
                           "/*.*\" -> cancel\n");
}

// The image dialog reached from a script: a pattern typed lists only those
// pictures, a picture chosen is followed by the line the dialog shows for
// it; the directory chooser returns where the answers took it.
TEST(BatchFileAnswer, ImageDialogPrintsThePicturesInformationLine) {
  CurrentDirectoryKeeper keeper;
  // TempDir supplies the directory and the generated pictures. The keeper is set up first because
  // SetCurrentDirectory moves the process.
  test::TempDir dir;
  dir.Write("photo.jpg", test::BaselineJpeg(640, 480, 1));
  dir.Write("pic.gif", test::AnimatedGif(120, 60, 3));
  std::filesystem::create_directories(dir.Path("sub/deeper"));
  SetCurrentDirectory(dir.Path(""));
  const std::string d = CurrentDirectory();
  std::ostringstream out;
  BatchPlatform platform(out);
  for (const Directive& x : ParseScript("file \"*.jpg\"\nfile \"photo.jpg\"\n"
                                        "file \"pic\"\nfile \"missing.gif\"\n"
                                        "file \"sub\"\nfile \"deeper\"\n"))
    platform.QueueAnswer(x);
  // "*.jpg" is taken as a filter and the next answer picks the picture. After the chosen path, an
  // info line with its dimensions is printed.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Image, "*.gif"), d + "/photo.jpg");
  // "pic" gains the filter's .gif. The GIF's three frames add a count to its info line.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Image, "*.gif"), d + "/pic.gif");
  // A picture that does not exist is still returned, and its info line is empty.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Image, "*.gif"), d + "/missing.gif");
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Directory, ""), d + "/sub");
  // "deeper" is resolved from sub, where the previous directory answer left the current directory.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Directory, ""), d + "/sub/deeper");
  EXPECT_EQ(CurrentDirectory(), d + "/sub/deeper");
  EXPECT_EQ(out.str(), "file image \"*.gif\" -> \"" + d + "/photo.jpg\"\n" +
                           "info \"Rozměry: 640 x 480 x 256 barev  (0 kB)\"\n" +
                           "file image \"*.gif\" -> \"" + d + "/pic.gif\"\n" +
                           "info \"Rozměry: 120 x 60 x 16 barev  (0 kB);   3 obrázky\"\n" +
                           "file image \"*.gif\" -> \"" + d + "/missing.gif\"\n" + "info \"\"\n" +
                           "file dir \"\" -> \"" + d + "/sub\"\n" + "file dir \"\" -> \"" + d +
                           "/sub/deeper\"\n");
}

}  // namespace
}  // namespace vix
