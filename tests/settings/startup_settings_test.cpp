// The main window takes its start-up state from quinvel.ini: creation only reads it, the first
// showing writes ShowTips.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/controls/tips.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {

// What the main window shows after it was created from a settings file and shown.
struct Outcome {
  std::string failure;  // the message shown while the main window was created
  // Stays false unless a box opens on showing and carries the title of the tips window.
  bool tipsShown = false;
  // Taken between creation and showing, so a write made by the creation can be told from the one
  // made by the showing.
  std::string fileAfterCreation;
  bool fileAfterCreationExists = false;
};

// Creates the editor's windows from ini (nullptr: no settings file) and shows the main window,
// closing a tips window that opens.
Outcome Start(const char* ini, bool expectFailure = false) {
  // The file has to be there before CreateQuinvelWindows, which reads the settings.
  if (ini) gui::WriteFile(gui::QuinvelIniHost(), ini);
  Outcome out;
  // The message comes up while the windows are being created, so its handler must be waiting
  // before that call. It keeps the text and presses OK, which lets the creation go on.
  if (expectFailure)
    gui::OnNextModal([&out](const std::string&) {
      out.failure = gui::ModalText();
      gui::ClickModalButton("&OK");
    });
  gui::UseTestProgramDir();
  CreateQuinvelWindows();
  out.fileAfterCreationExists = gui::FileExists(gui::QuinvelIniHost());
  out.fileAfterCreation = gui::ReadFile(gui::QuinvelIniHost());
  // Set before Show, because the tips open during the showing. If they stay closed, the handler
  // does not run and tipsShown keeps its false.
  gui::OnNextModal([&out](const std::string& title) {
    out.tipsShown = title == "Kodrane - Tips und Tricks";
    gui::ClickModalButton(ansi("Schließen"));
  });
  Form1->Show();
  gui::Pump(50);
  return out;
}

std::string ShowTipsInFile() {
  TIniFile ini(ProgramDirOfExe() + "quinvel.ini");
  // The default text is no value the editor writes, so a missing key cannot pass for a stored 0 or
  // 1.
  return ini.ReadString("Main", "ShowTips", "<fehlt>");
}

// A long line that wraps when the editor wraps.
int DisplayLinesOfALongLine() {
  // The 600 characters hold no blank, so the count depends on wrapping alone: one line without it,
  // several with it.
  Form1->memo1->SetText(std::string(600, 'x'));
  gui::Pump();
  int n = Form1->memo1->Lines().Count();
  // Takes the probe text out again, so the editor is empty for the checks that follow.
  Form1->memo1->SetText("");
  return n;
}
}  // namespace

TEST(StartupSettings, WithoutAFileTheDefaultsApplyAndOnlyTheFirstShowingCreatesTheFile) {
  Outcome out = Start(nullptr);
  EXPECT_FALSE(out.fileAfterCreationExists);
  EXPECT_TRUE(gui::WidgetVisible(Form1->Panel1));
  EXPECT_TRUE(gui::WidgetVisible(Form1->Status));
  EXPECT_TRUE(Form1->memo1->WordWrap());
  EXPECT_EQ(Form1->memo1->ScrollBars(), ssVertical);
  EXPECT_FALSE(Form1->lastfile->Visible());
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 ");
  EXPECT_EQ(DefaultFileName, "unbenann.bat");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [unbenann.bat]");
  EXPECT_EQ(Form1->Starten1->Caption(), "&Starten von unbenann.bat");
  EXPECT_EQ(Form1->com2->Caption(), "&Erstelle aus unbenann.bat Com-Datei");
  EXPECT_EQ(Form1->memo1->Font().Name(), "Times New Roman");
  EXPECT_EQ(Form1->memo1->Font().Size(), 10);
  // Silver is the default for a missing key, not the design colour of the editor. The design
  // colour, clAppWorkSpace, shows when reading the colour fails.
  EXPECT_EQ(Form1->memo1->Color(), clSilver);
  EXPECT_TRUE(out.tipsShown);
  // The file did not exist after the creation, so these two lines come from the showing.
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=1\r\n");
  // The document starts empty and unchanged.
  EXPECT_EQ(Form1->memo1->GetText(), "");
  EXPECT_TRUE(SavedFlag);
  EXPECT_EQ(Form1->Panel2->Caption(), "");
  EXPECT_EQ(Form1->Panel5->Caption(), "Ze 0 Sp 0");
  EXPECT_EQ(Form1->Hilfe1->Caption(), "\b&Hilfe");
}

namespace {
struct LayoutCase {
  const char* name;
  const char* layout;  // the [Layout] lines
  // The state expected after the start: bar visible, bar visible, editor wrapping.
  bool toolBar, statusBar, wordWrap;
};

// The design has both bars and wrapping on, so only a value that reads as zero changes anything.
// 0x0 is a zero, while 0a is no number and falls back to 1. Keys left out count as on, and a key
// is found in any case and with blanks around the equals sign.
const LayoutCase kLayouts[] = {
    {"AllOne", "ToolBar=1\r\nStatusBar=1\r\nWordWrap=1\r\n", true, true, true},
    {"AllZero", "ToolBar=0\r\nStatusBar=0\r\nWordWrap=0\r\n", false, false, false},
    {"TwoLeavesTheDesign", "ToolBar=2\r\nStatusBar=2\r\nWordWrap=2\r\n", true, true, true},
    {"EmptyReadsAsOne", "ToolBar=\r\nStatusBar=\r\nWordWrap=\r\n", true, true, true},
    {"TextReadsAsOne", "ToolBar=nein\r\nStatusBar=aus\r\nWordWrap=0a\r\n", true, true, true},
    {"HexadecimalZero", "ToolBar=0x0\r\nStatusBar=0X00\r\nWordWrap=0x0\r\n", false, false, false},
    {"OnlyToolBarHidden", "ToolBar=0\r\n", false, true, true},
    {"OnlyStatusBarHidden", "statusbar = 0\r\n", true, false, true},
    {"OnlyWordWrapOff", "WordWrap=0\r\n", true, true, false},
};

// GoogleTest finds this by the type's namespace and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
class Layouts : public ::testing::TestWithParam<LayoutCase> {};
}  // namespace

TEST_P(Layouts, FlagsShowHideOrLeaveTheDesign) {
  const LayoutCase& c = GetParam();
  // With ShowTips=0 the showing writes back the value that is already there, so the whole file can
  // be compared before and after.
  std::string ini = std::string("[Main]\r\nShowTips=0\r\n[Layout]\r\n") + c.layout;
  Outcome out = Start(ini.c_str());
  EXPECT_EQ(out.fileAfterCreation, ini);
  EXPECT_FALSE(out.tipsShown);
  EXPECT_EQ(gui::WidgetVisible(Form1->Panel1), c.toolBar);
  EXPECT_EQ(gui::WidgetVisible(Form1->Status), c.statusBar);
  // The editor takes the room of a hidden bar.
  EXPECT_EQ(Form1->memo1->Top() == 0, !c.toolBar);
  // The sum reaches the client height just when no bar lies below the editor. Comparing two truth
  // values checks both directions: a visible bar must also take its room.
  EXPECT_EQ(Form1->memo1->Top() + Form1->memo1->Height() == Form1->ClientHeight(), !c.statusBar);
  EXPECT_EQ(Form1->memo1->WordWrap(), c.wordWrap);
  // Without wrapping a line can be wider than the editor, so a horizontal bar joins the vertical
  // one.
  EXPECT_EQ(Form1->memo1->ScrollBars(), c.wordWrap ? ssVertical : ssBoth);
  // Checks the wrapping by its effect, since the property alone could be set without the text
  // following it.
  EXPECT_EQ(DisplayLinesOfALongLine() > 1, c.wordWrap);
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), ini);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(StartupSettings, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

namespace {
struct SizeCase {
  const char* name;
  const char* value;
  int size;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.value; }
class FontSizes : public ::testing::TestWithParam<SizeCase> {};
}  // namespace

// 65548 is 65536 + 12, so its low 16 bits give 12. 4294967296 does not fit 32 bits and counts as
// no number: the default 10 applies, not its low bits, which would be 0. Text and an empty value
// give 10 as well.
TEST_P(FontSizes, FontSizeReadsHexadecimalAndTakesTheLow16Bits) {
  Start((std::string("[Main]\r\nShowTips=0\r\nFontName=Arial\r\nFontSize=") + GetParam().value + "\r\n").c_str());
  EXPECT_EQ(Form1->memo1->Font().Size(), GetParam().size);
  EXPECT_EQ(Form1->memo1->Font().Name(), "Arial");
}

INSTANTIATE_TEST_SUITE_P(StartupSettings, FontSizes,
                         ::testing::Values(SizeCase{"Hexadecimal", "0x0C", 12}, SizeCase{"HexInOtherCase", "0X0c", 12},
                                           SizeCase{"Above16Bits", "65548", 12}, SizeCase{"Decimal", "14", 14},
                                           SizeCase{"Text", "zwölf", 10}, SizeCase{"Empty", "", 10},
                                           SizeCase{"Beyond32Bits", "4294967296", 10}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

TEST(StartupSettings, LastFileNameShowsTheItemOnlyWhenNotEmpty) {
  // The key is present but empty, which must look the same as a missing key.
  Start("[Main]\r\nShowTips=0\r\nLastFileName=\r\n");
  EXPECT_FALSE(Form1->lastfile->Visible());
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 ");
}

TEST(StartupSettings, LastFileNameGivesTheReopenItem) {
  Outcome out = Start("[Main]\r\nShowTips=0\r\nLastFileName=C:\\BATCH\\START.BAT\r\n");
  EXPECT_TRUE(Form1->lastfile->Visible());
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 C:\\BATCH\\START.BAT");
  // Showing rewrites ShowTips with the same 0, so the name of the last file and the rest of the
  // settings must come through unchanged.
  EXPECT_EQ(out.fileAfterCreation, gui::ReadFile(gui::QuinvelIniHost()));
}

TEST(StartupSettings, LongStandardFileNameIsShownWholeAndCutOnlyAt255) {
  std::string name = "C:\\" + std::string(96, 'd') + "\\NAME.BAT";  // 108 characters
  // The longest caption here has 14 + 108 + 10 = 132 characters, well below 255, so nothing may be
  // cut.
  Start(("[Main]\r\nShowTips=0\r\nStandardFileName=" + name + "\r\n").c_str());
  EXPECT_EQ(DefaultFileName, name);
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [" + name + "]");
  EXPECT_EQ(Form1->Starten1->Caption(), "&Starten von " + name);
  EXPECT_EQ(Form1->com2->Caption(), "&Erstelle aus " + name + " Com-Datei");
  // Longer than DOS allowed, but a cut name would name another file.
  EXPECT_EQ(Form1->DocName(), name);
}

TEST(StartupSettings, StandardFileNameOf255CharactersCutsTheCaptions) {
  std::string name = "C:\\" + std::string(248, 'n') + ".BAT";
  ASSERT_EQ(name.size(), 255u);
  Start(("[Main]\r\nShowTips=0\r\nStandardFileName=" + name + "\r\n").c_str());
  EXPECT_EQ(DefaultFileName, name);
  // The title would have 15 + 255 + 1 = 271 characters. Cut at 255 it keeps the first 240 of the
  // name and loses the closing bracket.
  EXPECT_EQ(Form1->Caption(), ("Kodrane v1.10 [" + name).substr(0, 255));
  // Here 14 characters stand before the name, so 241 of its characters remain and the ending is
  // lost. The name itself stays whole, as the checks around this show.
  EXPECT_EQ(Form1->com2->Caption(), ("&Erstelle aus " + name).substr(0, 255));
  EXPECT_EQ(Form1->DocName(), name);
}

// Read whole; the document name cannot hold it, so Save refuses it instead of writing a cut name.
TEST(StartupSettings, StandardFileNameLongerThan255IsReadWholeAndNeverSavedCut) {
  // 251 + 13 = 264 characters. Cut at 255 the name would end in .bat and look like an ordinary
  // batch file, so a wrong save would go unnoticed without the check below.
  std::string name = std::string(251, 'x') + ".bat-und-mehr";
  // ShowTips=1 makes the tips open, which uses up the handler set in Start. Handlers are taken in
  // order, so one left over would answer the error box first.
  Start(("[Main]\r\nShowTips=1\r\nStandardFileName=" + name + "\r\n").c_str());
  EXPECT_EQ(DefaultFileName, name);
  EXPECT_EQ(Form1->DocName(), name);
  Form1->memo1->SetText("echo x");
  std::string failure;
  gui::OnNextModal([&failure](const std::string&) {
    failure = gui::ModalText();
    gui::Later([] { gui::ClickModalButton("&OK"); });
  });
  gui::ChooseMenuItem(Form1, Form1->Speichern1);
  EXPECT_EQ(failure, "Kann Datei " + name + " nicht erstellen.");
  // The name has no folder, so a cut file would land in the current directory.
  EXPECT_FALSE(gui::FileExists(gui::TestDir() + "/cwd/" + name.substr(0, 255)));
  // The refused save must leave the text marked as changed.
  EXPECT_FALSE(SavedFlag);
}

namespace {
struct ColorCase {
  const char* name;
  const char* value;
  TColor color;
};
// A colour number holds blue in its high byte and red in its low one, so $00FF0000 is blue and 255
// is red. $7FFFFFFF is the largest signed 32-bit number.
const ColorCase kColors[] = {
    {"Identifier", "clNavy", clNavy},
    {"IdentifierInAnyCase", "CLYELLOW", clYellow},
    {"SystemColour", "clAppWorkSpace", clAppWorkSpace},
    {"EightHexDigits", "$00FF0000", clBlue},
    {"Decimal", "255", clRed},
    {"HighestNumber", "$7FFFFFFF", 0x7FFFFFFF},
};
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.value; }
class Colors : public ::testing::TestWithParam<ColorCase> {};
}  // namespace

TEST_P(Colors, BackGroundColorIsAColourIdentifierOrANumber) {
  Outcome out = Start((std::string("[Main]\r\nShowTips=0\r\nBackGroundColor=") + GetParam().value + "\r\n").c_str());
  EXPECT_EQ(Form1->memo1->Color(), GetParam().color);
  EXPECT_FALSE(out.tipsShown);
  // The counterpart of BadColors: with a valid colour the 0 from the file is taken over and
  // written back.
  EXPECT_EQ(ShowTipsInFile(), "0");
}

INSTANTIATE_TEST_SUITE_P(StartupSettings, Colors, ::testing::ValuesIn(kColors),
                         [](const ::testing::TestParamInfo<ColorCase>& i) { return std::string(i.param.name); });

namespace {
class BadColors : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(BadColors, ABackGroundColorThatIsNoColourFailsAndTheTipsStillShow) {
  std::string bad = GetParam();
  Outcome out = Start(("[Main]\r\nShowTips=0\r\nFontSize=14\r\nStandardFileName=A.BAT\r\nBackGroundColor=" + bad +
                       "\r\n").c_str(),
                      true);
  // The message quotes the value as it stands in the file, so an empty one appears as two quotes
  // with nothing between.
  EXPECT_EQ(out.failure, "'" + bad + ansi("' ist kein gültiger Integerwert."));
  // What came before the colour stays, the editor keeps its design colour.
  EXPECT_EQ(Form1->memo1->Font().Size(), 14);
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [A.BAT]");
  EXPECT_EQ(Form1->memo1->Color(), clAppWorkSpace);
  EXPECT_TRUE(out.tipsShown);
  // ShowTips stands before the colour in the file but is read after it. The failure ends the
  // reading, the design value stays, and the showing writes 1 over the stored 0.
  EXPECT_EQ(ShowTipsInFile(), "1");
}

// The numbers lie just outside 32 bits: $1FFFFFFFF needs 33, and the decimal ones are one above
// the highest and one below the lowest signed value. An empty value fails too, unlike a missing
// key, which gives silver.
INSTANTIATE_TEST_SUITE_P(StartupSettings, BadColors, ::testing::Values("Kornblume", "", "$1FFFFFFFF", "2147483648",
                                                                     "-2147483649", "clSilber"));

TEST(StartupSettings, ShowTipsOfZeroKeepsTheTipsClosedAndIsWrittenAgain) {
  Outcome out = Start("[Main]\r\nShowTips=0x0\r\n");
  EXPECT_FALSE(out.tipsShown);
  // What is written is the state, not the text that was read, so 0x0 comes back as a plain 0.
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=0\r\n");
}

namespace {
class ShowTipsValues : public ::testing::TestWithParam<const char*> {};
}  // namespace

// Values other than 0 and 1 leave the design value, which shows the tips.
TEST_P(ShowTipsValues, ShowTheTipsAndAreWrittenAsOne) {
  Outcome out = Start((std::string("[Main]\r\nShowTips=") + GetParam() + "\r\n").c_str());
  EXPECT_TRUE(out.tipsShown);
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=1\r\n");
}

// Covers the plain 1, numbers on either side of the valid pair and a word that is no number.
INSTANTIATE_TEST_SUITE_P(StartupSettings, ShowTipsValues, ::testing::Values("1", "2", "ja", "-1"));
