// The CHOICE wizard through its real window: boxes clicked, fields typed, OK and Abbruch pressed,
// the editor and the clipboard checked afterwards.
#include "platform/win/text.h"
#include "tests/wizards/wizard_fixture.h"
#include "wizards/choice.h"

namespace {
class Choice : public WizardTest {
 protected:
  void Open() {
    Form1->BitBtn2Click(Form1->BitBtn2);
    gui::Pump();
  }
  void PressOk() {
    gui::Click(Form3->BitBtn1);
    gui::Pump();
  }
  std::string Items() {
    std::string out;
    for (int i = 0; i < Form3->Edit3->Items().Count(); ++i) out += "[" + Form3->Edit3->Items()[i] + "]";
    return out;
  }
};

// A null text leaves its field as it opened, while "" would clear it. Keys need c, and default key
// and seconds need t, because those boxes enable the fields.
struct LineCase {
  const char* name;
  bool c, n, s, t;
  const char* keys;        // typed into Edit1 when not null
  const char* defaultKey;  // typed into Edit3 when not null
  const char* seconds;     // typed into Edit2 when not null
  const char* prompt;      // typed into Edit4
  const char* line;
};

class ChoiceLine : public Choice, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ChoiceLine, HasItsBlankPattern) {
  const LineCase& k = GetParam();
  Select("", 0, 0);
  Open();
  ASSERT_TRUE(Form3->IsShown());
  if (k.c) gui::Tick(Form3->CheckBox1);
  if (k.n) gui::Tick(Form3->CheckBox2);
  if (k.s) gui::Tick(Form3->CheckBox3);
  if (k.t) gui::Tick(Form3->CheckBox4);
  if (k.keys) gui::TypeInto(Form3->Edit1, k.keys);
  if (k.defaultKey) gui::TypeInto(Form3->Edit3, k.defaultKey);
  if (k.seconds) gui::TypeInto(Form3->Edit2, k.seconds);
  gui::TypeInto(Form3->Edit4, k.prompt);
  PressOk();
  EXPECT_FALSE(Form3->IsShown());
  EXPECT_EQ(Memo(), k.line);
  EXPECT_EQ(Clipboard()->AsText(), k.line);  // the line stays on the clipboard
}

// Each option is followed by two blanks, so the keys " J N " give three blanks before the prompt,
// one of them their own. Seconds are not limited to a range: 150 and -3 pass through, while "-" is
// no number and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChoiceLine,
    ::testing::Values(
        LineCase{"NothingTicked", false, false, false, false, nullptr, nullptr, nullptr, "", "Choice \r\n"},
        LineCase{"OnlyThePrompt", false, false, false, false, nullptr, nullptr, nullptr, "Weiter?", "Choice Weiter?\r\n"},
        LineCase{"AllFour", true, true, true, true, "JN", "J", "5", "Weiter?", "Choice /c:JN  /n  /s  /t:J,5  Weiter?\r\n"},
        LineCase{"OnlyN", false, true, false, false, nullptr, nullptr, nullptr, "Weiter?", "Choice /n  Weiter?\r\n"},
        LineCase{"TimeWithoutDefaultKey", false, false, false, true, nullptr, nullptr, nullptr, "", "Choice /t:,0  \r\n"},
        LineCase{"SecondsAbove99", false, false, false, true, nullptr, "J", "150", "", "Choice /t:J,150  \r\n"},
        LineCase{"NegativeSeconds", false, false, false, true, nullptr, "J", "-3", "", "Choice /t:J,-3  \r\n"},
        LineCase{"SecondsNoNumber", false, false, false, true, nullptr, "J", "-", "", "Choice /t:J,0  \r\n"},
        LineCase{"KeyListAsTyped", true, false, false, false, " J N ", nullptr, nullptr, "?", "Choice /c: J N   ?\r\n"},
        LineCase{"PromptAsTyped", false, false, false, false, nullptr, nullptr, nullptr, "\"%1\" & <ja>", "Choice \"%1\" & <ja>\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choice, LineIsCutAt255WithItsCrLfLast) {
  Select("", 0, 0);
  Open();
  gui::TypeInto(Form3->Edit4, Digits(248));  // "Choice " + 248 = 255
  PressOk();
  EXPECT_EQ(Memo(), "Choice " + Digits(248));
}

// The selection starts at 5 and is 7 long, which is "Weiter?". The line's CR LF is inserted with
// it and pushes " zwei" onto a line of its own.
TEST_F(Choice, PromptIsTheSelectionAndReplacesIt) {
  Select("eins Weiter? zwei", 5, 7);
  Open();
  EXPECT_EQ(gui::NativeText(Form3->Edit4), "Weiter?");
  PressOk();
  EXPECT_EQ(Memo(), "eins Choice Weiter?\r\n zwei");
}

TEST_F(Choice, BoxesEnableTheirFields) {
  Open();
  EXPECT_FALSE(Form3->Edit1->Enabled());
  EXPECT_FALSE(Form3->Edit2->Enabled());
  EXPECT_FALSE(Form3->Edit3->Enabled());
  gui::Tick(Form3->CheckBox1);
  EXPECT_TRUE(Form3->Edit1->Enabled());
  gui::Tick(Form3->CheckBox4);
  EXPECT_TRUE(Form3->Edit2->Enabled());
  EXPECT_TRUE(Form3->Edit3->Enabled());
  gui::Tick(Form3->CheckBox4);
  EXPECT_FALSE(Form3->Edit2->Enabled());
  EXPECT_FALSE(Form3->Edit3->Enabled());
  // A box set by the program fires its click event as a click does.
  Form3->CheckBox1->SetChecked(false);
  EXPECT_FALSE(Form3->Edit1->Enabled());
}

struct KeysCase {
  const char* name;
  const char* keys;
  const char* items;
};

class DefaultKeys : public Choice, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(DefaultKeys, AreRefilledWhenTheKeyListLosesTheFocus) {
  const KeysCase& k = GetParam();
  Open();
  gui::Tick(Form3->CheckBox1);
  gui::Tick(Form3->CheckBox4);
  Form3->Edit3->SetText("J");
  gui::TypeInto(Form3->Edit1, k.keys);
  EXPECT_EQ(Items(), "[J][N]");  // not before it loses the focus
  gui::PressVirtualKey(Form3->Edit1, VK_TAB);
  gui::Pump();
  EXPECT_EQ(Items(), k.items);
  EXPECT_EQ(Form3->Edit3->Text(), "");
  EXPECT_EQ(gui::NativeText(Form3->Edit3), "");
}

// Blanks are trimmed at the ends but kept inside: " J N " becomes "J N" and so three items.
// Repeated keys are not merged, and blanks alone leave no items.
INSTANTIATE_TEST_SUITE_P(Keys, DefaultKeys,
                         ::testing::Values(KeysCase{"OnePerCharacter", "ABC", "[A][B][C]"},
                                           KeysCase{"InnerBlanksStay", " J N ", "[J][ ][N]"},
                                           KeysCase{"RepeatedKeys", "JJN", "[J][J][N]"},
                                           KeysCase{"BlanksOnly", "   ", ""},
                                           KeysCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choice, EnterInTheKeyListLeavesTheDefaultKeysAsTheyWere) {
  Open();
  gui::Tick(Form3->CheckBox1);
  gui::TypeInto(Form3->Edit1, "ABC");
  gui::PressVirtualKey(Form3->Edit1, VK_RETURN);
  gui::Pump();
  EXPECT_FALSE(Form3->IsShown());
  EXPECT_EQ(Memo(), "Choice /c:ABC  \r\n");
  EXPECT_EQ(Items(), "[J][N]");
}

TEST_F(Choice, KeepsItsStateBetweenUsesAndRefillsOnlyThePrompt) {
  Select("erste", 0, 5);
  Open();
  gui::Tick(Form3->CheckBox2);
  gui::Tick(Form3->CheckBox4);
  gui::TypeInto(Form3->Edit2, "7");
  gui::TypeInto(Form3->Edit3, "N");
  gui::Click(Form3->BitBtn2);  // Abbruch
  gui::Pump();
  EXPECT_FALSE(Form3->IsShown());
  EXPECT_EQ(Memo(), "erste");

  Select("zweite", 0, 6);
  Open();
  EXPECT_TRUE(Form3->CheckBox2->Checked());
  EXPECT_TRUE(gui::NativeChecked(Form3->CheckBox4));
  EXPECT_TRUE(Form3->Edit2->Enabled());
  EXPECT_EQ(Form3->Edit4->Text(), "zweite");
  PressOk();
  EXPECT_EQ(Memo(), "Choice /n  /t:N,7  zweite\r\n");
}

// A known text on the clipboard shows that leaving by Escape does not touch it, whereas OK leaves
// the built line there.
TEST_F(Choice, EscapeHidesItAndInsertsNothing) {
  Select("Text", 0, 4);
  Clipboard()->SetAsText("vorher");
  Open();
  gui::Focus(Form3->Edit4);
  gui::PressVirtualKey(Form3->Edit4, VK_ESCAPE);
  gui::Pump();
  EXPECT_FALSE(Form3->IsShown());
  EXPECT_EQ(Memo(), "Text");
  EXPECT_EQ(Clipboard()->AsText(), "vorher");
}

TEST_F(Choice, OpeningAgainBringsTheOpenWizardForwardWithTheNewPrompt) {
  Select("eins zwei", 0, 4);
  Open();
  Select("eins zwei", 5, 4);
  Open();
  EXPECT_TRUE(Form3->IsShown());
  EXPECT_EQ(Form3->Edit4->Text(), "zwei");
}

// Does not use the fixture, so it sets the program directory and creates the windows itself, in
// that order.
TEST(ChoiceWindow, CreationSetsTheApplicationsHelpFile) {
  gui::UseTestProgramDir();
  CreateQuinvelWindows();
  EXPECT_EQ(Application->HelpFile(), ProgramDirOfExe() + "morva.hlp");
}

TEST_F(Choice, HelpButtonAndF1OpenContext6) {
  Open();
  gui::Tick(Form3->CheckBox4);
  gui::Click(Form3->BitBtn3);
  gui::Focus(Form3->Edit2);  // no context of its own: the window's
  gui::PressVirtualKey(Form3->Edit2, VK_F1);
  gui::Pump();
  EXPECT_EQ(helpContexts, (std::vector<long>{6, 6}));
  EXPECT_TRUE(Form3->IsShown());
}

// Only the space character counts as a blank. A tab stays and also stops the trimming, so the
// space before the last tab of "\tJ \t" is kept.
TEST(StripBlanks, TrimsBlanksOnly) {
  EXPECT_EQ(StripBlanks("  J N  "), "J N");
  EXPECT_EQ(StripBlanks("   "), "");
  EXPECT_EQ(StripBlanks("\tJ \t"), "\tJ \t");
  EXPECT_EQ(StripLeadingBlanks("  J "), "J ");
  EXPECT_EQ(StripTrailingBlanks("  J "), "  J");
}
}  // namespace
