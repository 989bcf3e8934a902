/*
 * Gives each command a fixed number that fits the 16-bit CommandId, the largest being 24340. The
 * numbers come in blocks that roughly follow the menus: near 100 for help and tools, from 504 for
 * document structure, from 601 for styles and headers, from 651 for forms, from 670 for system
 * tools, from 721 for scripts and entities, from 4001 for user tags and from 24320 for the
 * standard commands. Every number in the file is distinct, so a CommandId names at most one
 * constant here, though many numbers inside the blocks have no name.
 */
#pragma once
#include "platform/command_id.h"

// The named numbers of every command. A leaf header: the core, the seam and
// the front ends include it without reaching into app/. What each command
// is (menu text, hint, document use, handler level) is one row of
// resources/command_registry.cpp.
namespace vix::cmd {

// Help, tools and settings.
constexpr CommandId kDocumentation = 101;
constexpr CommandId kTagHelp = 102;
constexpr CommandId kChooseColor = 103;
constexpr CommandId kBrowserPath = 104;
constexpr CommandId kTips = 105;
constexpr CommandId kToggleLineEnds = 106;
constexpr CommandId kOptions = 107;
constexpr CommandId kSwitchEncoding = 108;
constexpr CommandId kHelpContents = 109;
constexpr CommandId kExportText = 110;
constexpr CommandId kCheckDocument = 111;
constexpr CommandId kGoToLine = 112;
constexpr CommandId kStylesMenu = 113;
constexpr CommandId kUserTagChoice = 114;
constexpr CommandId kUserTagFileOpen = 115;
constexpr CommandId kUserTagFileNew = 116;
// 118 follows 116 here; 117 has no name in this file, and 120 likewise skips 119.
constexpr CommandId kHelpQuestions = 118;
constexpr CommandId kTagColors = 120;
// The recent files of the "&Soubor" menu, first to fifth.
constexpr CommandId kFirstRecentFile = 201;
// Both bounds are recent-file commands themselves, so a file counted from zero at index i is 201 +
// i: the third is 203.
constexpr CommandId kLastRecentFile = 205;
// kAbout stands apart at 501, below the structure block that starts at 504; 502 and 503 are
// unnamed.
constexpr CommandId kAbout = 501;

// Document structure and text blocks.
constexpr CommandId kBasicStructure = 504;
constexpr CommandId kLineBreak = 505;
constexpr CommandId kParagraph = 506;
constexpr CommandId kCenter = 507;
constexpr CommandId kRule = 508;
constexpr CommandId kLink = 509;
constexpr CommandId kImage = 510;
constexpr CommandId kDefinitionList = 511;
constexpr CommandId kUnorderedList = 512;
constexpr CommandId kOrderedList = 513;
constexpr CommandId kDefinedTerm = 514;
constexpr CommandId kListItem = 515;
constexpr CommandId kTable = 516;
constexpr CommandId kTableRow = 517;
constexpr CommandId kTableHeaderCell = 518;
constexpr CommandId kTableCell = 519;
constexpr CommandId kAlignedBlock = 520;
constexpr CommandId kTermDescription = 521;
constexpr CommandId kAnchor = 522;
constexpr CommandId kAddress = 523;
constexpr CommandId kComment = 524;
constexpr CommandId kBlockQuote = 525;
constexpr CommandId kPreformatted = 526;
constexpr CommandId kTagLeft = 527;
constexpr CommandId kTagRight = 528;
constexpr CommandId kBreakClearAll = 529;
constexpr CommandId kImageMap = 530;
constexpr CommandId kMailLink = 531;
constexpr CommandId kImageLink = 532;
constexpr CommandId kEntityReg = 533;
// kSaveAsUnix lies inside the structure numbers, far from kSave and kSaveAsDos at 24333 and 24334.
constexpr CommandId kSaveAsUnix = 534;
constexpr CommandId kNextWindow = 535;
constexpr CommandId kSaveAll = 536;
constexpr CommandId kZYSwap = 537;
constexpr CommandId kCzechKeyboard = 538;
constexpr CommandId kBlink = 539;
constexpr CommandId kInformation = 540;
constexpr CommandId kFont = 541;
constexpr CommandId kEntityCopy = 542;
// The structure numbers run unbroken from 504 to 542; the entities resume at 551, leaving 543 to
// 550 unnamed.
constexpr CommandId kEntityLt = 551;
constexpr CommandId kEntityGt = 552;
constexpr CommandId kEntityAmp = 553;
constexpr CommandId kEntityQuot = 554;
constexpr CommandId kEntityNbsp = 555;
constexpr CommandId kNoBreak = 556;
constexpr CommandId kWordBreak = 557;
constexpr CommandId kBaseFont = 558;
constexpr CommandId kFramesetStructure = 559;
// 560 is unnamed, so kRuleNoShade at 561 does not follow kFramesetStructure at 559 directly.
constexpr CommandId kRuleNoShade = 561;
constexpr CommandId kRuleCentered = 562;
constexpr CommandId kDbfImport = 563;
// The frame commands start at 571 after a gap of 564 to 570; 577 between 576 and 578 is unnamed
// too.
constexpr CommandId kFrameset = 571;
constexpr CommandId kFrame = 572;
constexpr CommandId kNoFrames = 573;
constexpr CommandId kFrameWithTarget = 574;
constexpr CommandId kNestedFrameset = 575;
constexpr CommandId kFrameAllParameters = 576;
constexpr CommandId kTableByParameters = 578;
// The aligned table parts restart at 581 after 579 and 580, which have no name.
constexpr CommandId kAlignedRow = 581;
constexpr CommandId kAlignedHeaderCell = 582;
constexpr CommandId kAlignedCell = 583;
constexpr CommandId kSpanningHeaderCell = 584;
constexpr CommandId kSpanningCell = 585;
constexpr CommandId kTableCaption = 586;
constexpr CommandId kBackgroundSound = 587;

// Caret and editing keys of the document window.
constexpr CommandId kWordLeft = 597;
// kWordRight at 598 sits just below kRepeat at 599, with 588 to 596 unnamed before kWordLeft.
constexpr CommandId kWordRight = 598;
// Performs the last command the hub performed again.
constexpr CommandId kRepeat = 599;

// Text styles and headers.
constexpr CommandId kBold = 601;
constexpr CommandId kItalic = 602;
// The header numbers are 602 plus the level: kHeader1 is 603 and kHeader6 is 608, with 609
// unnamed.
constexpr CommandId kHeader1 = 603;
constexpr CommandId kHeader2 = 604;
constexpr CommandId kHeader3 = 605;
constexpr CommandId kHeader4 = 606;
constexpr CommandId kHeader5 = 607;
constexpr CommandId kHeader6 = 608;
// The header keys: 611-616 open H1-H6 at the caret, 610 closes it.
constexpr CommandId kCloseHeader = 610;
constexpr CommandId kOpenHeader1 = 611;
constexpr CommandId kOpenHeader2 = 612;
constexpr CommandId kOpenHeader3 = 613;
constexpr CommandId kOpenHeader4 = 614;
constexpr CommandId kOpenHeader5 = 615;
constexpr CommandId kOpenHeader6 = 616;
// 617 to 619 have no name; the deletion keys continue at 620.
constexpr CommandId kDeleteLine = 620;
constexpr CommandId kDeleteWord = 621;
constexpr CommandId kSaveAndBrowse = 622;
// kHitCounter at 634 stands alone between 622 and the phrase styles from 641.
constexpr CommandId kHitCounter = 634;
constexpr CommandId kDefinition = 641;
constexpr CommandId kEmphasis = 642;
constexpr CommandId kCitation = 643;
constexpr CommandId kCode = 644;
constexpr CommandId kKeyboardText = 645;
constexpr CommandId kSample = 646;
constexpr CommandId kStrong = 647;
constexpr CommandId kVariable = 648;
constexpr CommandId kTeletype = 649;

// Forms.
constexpr CommandId kForm = 651;
constexpr CommandId kInputText = 652;
constexpr CommandId kInputPassword = 653;
constexpr CommandId kInputCheckbox = 654;
constexpr CommandId kInputRadio = 655;
constexpr CommandId kSubmitButton = 656;
constexpr CommandId kResetButton = 657;
constexpr CommandId kSelect = 658;
constexpr CommandId kTextArea = 659;
// The numbers go on from 661 under this heading after an unnamed 660, up to kBaseHref at 669.
constexpr CommandId kStrike = 661;
constexpr CommandId kBig = 662;
constexpr CommandId kSmall = 663;
constexpr CommandId kSubscript = 664;
constexpr CommandId kSuperscript = 665;
constexpr CommandId kAlignedParagraph = 666;
constexpr CommandId kBackButton = 667;
constexpr CommandId kBaseTarget = 668;
constexpr CommandId kBaseHref = 669;

// Tools and the programs of the system tools menu.
constexpr CommandId kFindFiles = 670;
// The tool numbers run from 670 to 697, with 674 and 694 unnamed.
constexpr CommandId kDefragmenter = 671;
constexpr CommandId kScanDisk = 672;
constexpr CommandId kSystemMonitor = 673;
constexpr CommandId kTaskManager = 675;
constexpr CommandId kWin95Tour = 676;
constexpr CommandId kCalculator = 677;
constexpr CommandId kCharacterMap = 678;
constexpr CommandId kNotepad = 679;
constexpr CommandId kControlPanel = 680;
constexpr CommandId kProgramManager = 681;
constexpr CommandId kFileManager = 682;
constexpr CommandId kExplorer = 683;
constexpr CommandId kWrite = 684;
constexpr CommandId kExitWindows = 685;
constexpr CommandId kCdPlayer = 686;
constexpr CommandId kDriveSpace = 687;
constexpr CommandId kPaintbrush = 688;
constexpr CommandId kCalendar = 689;
constexpr CommandId kCardfile = 690;
constexpr CommandId kClipboardViewer = 691;
constexpr CommandId kPifEditor = 692;
constexpr CommandId kKeyboardViewer = 693;
constexpr CommandId kAssociateHtm = 695;
constexpr CommandId kFormsMenu = 696;
constexpr CommandId kDeleteTag = 697;

// Meta instructions, scripts and special characters.
constexpr CommandId kMetaRefresh = 721;
// The scripts start at 731 while kMetaRefresh at 721 stands alone; kScriptGreeting at 760 sits
// apart from the other scripts at 731 to 740.
constexpr CommandId kScript = 731;
constexpr CommandId kScriptGoodbye = 732;
constexpr CommandId kScriptClock = 733;
constexpr CommandId kScriptDate = 734;
constexpr CommandId kScriptScroller = 735;
constexpr CommandId kJavaScriptHelp = 736;
constexpr CommandId kScriptLinkStatus = 737;
constexpr CommandId kScriptRollover = 738;
constexpr CommandId kScriptConfirm = 739;
constexpr CommandId kScriptButtonLink = 740;
// The entities here run from 741 to 751, apart from the first entities at 533, 542 and 551 to 555.
constexpr CommandId kEntityBrvbar = 741;
constexpr CommandId kEntitySect = 742;
constexpr CommandId kEntityLaquo = 743;
constexpr CommandId kEntityRaquo = 744;
constexpr CommandId kEntityNot = 745;
constexpr CommandId kEntityDeg = 746;
constexpr CommandId kEntityPlusmn = 747;
constexpr CommandId kEntityMicro = 748;
constexpr CommandId kEntityMiddot = 749;
constexpr CommandId kEntityTimes = 750;
constexpr CommandId kEntityDivide = 751;
constexpr CommandId kScriptGreeting = 760;
// Each centred header is its plain header plus 200: kCenteredHeader1 is 803 against kHeader1 at
// 603.
constexpr CommandId kCenteredHeader1 = 803;
constexpr CommandId kCenteredHeader2 = 804;
constexpr CommandId kCenteredHeader3 = 805;
constexpr CommandId kCenteredHeader4 = 806;
constexpr CommandId kCenteredHeader5 = 807;
constexpr CommandId kCenteredHeader6 = 808;
// The entries of the user tag menu, first to hundredth.
constexpr CommandId kFirstUserTag = 4001;
// The block is inclusive at both ends, so entry k counted from zero is 4001 + k and the last, k =
// 99, is 4100.
constexpr CommandId kLastUserTag = 4100;

// The standard edit, search, file and window commands.
constexpr CommandId kCut = 24320;
// The standard numbers start at 24320 and run to 24340, leaving 24330 and 24339 unnamed.
constexpr CommandId kCopy = 24321;
constexpr CommandId kPaste = 24322;
constexpr CommandId kDelete = 24323;
constexpr CommandId kClear = 24324;
constexpr CommandId kUndo = 24325;
constexpr CommandId kFind = 24326;
constexpr CommandId kReplace = 24327;
constexpr CommandId kFindNext = 24328;
constexpr CommandId kSelectAll = 24329;
constexpr CommandId kNew = 24331;
constexpr CommandId kOpen = 24332;
constexpr CommandId kSave = 24333;
constexpr CommandId kSaveAsDos = 24334;
constexpr CommandId kArrangeIcons = 24335;
constexpr CommandId kTile = 24336;
constexpr CommandId kCascade = 24337;
constexpr CommandId kCloseAll = 24338;
constexpr CommandId kExit = 24340;

}  // namespace vix::cmd
