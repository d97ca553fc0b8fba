// The ECHO and REM wizards through their real dialog: opened from the main window, fields typed,
// OK, Abbruch, Enter and Escape pressed, the editor and the clipboard checked afterwards.
#include "platform/win/text.h"
#include "tests/wizards/wizard_fixture.h"
#include "wizards/echorem.h"

namespace {
// Drives echoremdlg, the one dialog behind both wizards: Form1's remBtnClick opens it for Rem and
// BitBtn1Click for Echo. It is modal, so the steps inside it are queued with gui::OnNextModal or
// placed in its OnShow before the opening call, and they must end by closing it. The editor's
// selection is offered in the field and replaced by the built line on OK. The line travels to the
// editor over the clipboard, so the tests watch both.
enum Press { kOk, kEnter, kAbbruch, kEscape };

struct LineCase {
  const char* name;
  bool rem;
  std::string memo;
  int selStart, selLength;
  std::string typed;  // replaces the offered text, which is selected when the dialog opens
  Press press;
  std::string line;       // as built and pasted; "" for none
  std::string memoAfter;  // "" when it is the memo with line in place of the selection
};

// One body serves both wizards and all four ways of leaving the dialog; the case decides which
// handler opens it and which key or button ends it.
class EchoRemLine : public WizardTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(EchoRemLine, IsInsertedAtTheCaretOnlyByOk) {
  const LineCase& c = GetParam();
  Select(c.memo, c.selStart, c.selLength);
  Clipboard()->SetAsText("vorher");
  std::string pasted;
  TNotifyEvent shown = Form1->memo1->OnChange;
  Form1->memo1->OnChange = [&](TObject* s) {
    pasted = Clipboard()->AsText();  // the clipboard holds the line while the editor pastes it
    if (shown) shown(s);
  };
  gui::OnNextModal([&](const std::string&) {
    gui::WaitUntilActive(echoremdlg);
    if (!c.typed.empty()) gui::Type(echoremdlg, c.typed);
    switch (c.press) {
      case kOk: gui::ClickModalButton("&OK"); break;
      case kEnter: gui::PressVirtualKey(echoremdlg, VK_RETURN); break;
      case kAbbruch: gui::ClickModalButton("&Abbruch"); break;
      case kEscape: gui::PressEscapeInModal(); break;
    }
  });
  if (c.rem) Form1->remBtnClick(Form1->Rem1);
  else Form1->BitBtn1Click(Form1->echo1);
  EXPECT_EQ(gui::ModalsSeen(), 1);
  EXPECT_FALSE(echoremdlg->IsShown());
  EXPECT_EQ(pasted, c.line);
  std::string expected = c.memoAfter;
  if (expected.empty())
    expected = c.line.empty() ? c.memo : c.memo.substr(0, c.selStart) + c.line + c.memo.substr(c.selStart + c.selLength);
  EXPECT_EQ(Memo(), expected);
  EXPECT_EQ(Clipboard()->HasFormat(CF_TEXT), c.line.empty());
  if (c.line.empty()) {
    EXPECT_EQ(Clipboard()->AsText(), "vorher");
  }
}

// "Echo " is 5 characters and "Rem " 4: the line with its CR LF is cut at 255. The editor shows a
// line that ends in a lone CR as a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Lines, EchoRemLine,
    ::testing::Values(
        LineCase{"EchoNothingSelected", false, "", 0, 0, "", kOk, "Echo \r\n", ""},
        LineCase{"RemNothingSelected", true, "", 0, 0, "", kOk, "Rem \r\n", ""},
        LineCase{"EchoOfTheSelection", false, "Hallo Welt", 0, 5, "", kOk, "Echo Hallo\r\n", ""},
        LineCase{"RemOfTheSelectionByEnter", true, "x\r\nAchtung\r\ny", 3, 7, "", kEnter, "Rem Achtung\r\n", ""},
        LineCase{"TypedTextAsTyped", false, "A\r\n", 3, 0, "\"%1\" > nul & ver", kOk, "Echo \"%1\" > nul & ver\r\n", ""},
        LineCase{"AbbruchInsertsNothing", false, "Hallo Welt", 0, 5, "anders", kAbbruch, "", ""},
        LineCase{"EscapeInsertsNothing", true, "Hallo Welt", 0, 5, "", kEscape, "", ""},
        LineCase{"Echo248KeepsCrLf", false, "", 0, 0, Digits(248), kOk, "Echo " + Digits(248) + "\r\n", ""},
        LineCase{"Echo249LosesLf", false, "", 0, 0, Digits(249), kOk, "Echo " + Digits(249) + "\r",
                 "Echo " + Digits(249) + "\r\n"},
        LineCase{"Echo250LosesCrLf", false, "", 0, 0, Digits(250), kOk, "Echo " + Digits(250), ""},
        LineCase{"Echo251IsCut", false, "", 0, 0, Digits(251), kOk, "Echo " + Digits(250), ""},
        LineCase{"Rem249KeepsCrLf", true, "", 0, 0, Digits(249), kOk, "Rem " + Digits(249) + "\r\n", ""},
        LineCase{"Rem250LosesLf", true, "", 0, 0, Digits(250), kOk, "Rem " + Digits(250) + "\r",
                 "Rem " + Digits(250) + "\r\n"},
        LineCase{"Rem251LosesCrLf", true, "", 0, 0, Digits(251), kOk, "Rem " + Digits(251), ""},
        LineCase{"Rem252IsCut", true, "", 0, 0, Digits(252), kOk, "Rem " + Digits(251), ""},
        LineCase{"LongSelectionIsOfferedCut", false, Digits(300), 0, 300, "", kOk, "Echo " + Digits(250), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Copies of what the dialog showed, since its captions and field are set again by the next
// opening.
struct Opened {
  std::string title, label, field;
  bool fieldActive = false;
};

// Opens the dialog and closes it as soon as it shows, noting what it showed.
Opened Open(bool rem) {
  Opened seen;
  // Runs while the dialog is being shown. Setting the modal result right here ends it without a
  // click, so the opening call below returns with seen filled.
  echoremdlg->OnShow = [&](TObject*) {
    seen = {echoremdlg->Caption(), echoremdlg->Label1->Caption(), gui::NativeText(echoremdlg->comment),
            echoremdlg->ActiveControl() == echoremdlg->comment};
    echoremdlg->SetModalResult(mrCancel);
  };
  if (rem) Form1->remBtnClick(Form1->rembtn);
  else Form1->BitBtn1Click(Form1->BitBtn1);
  // The handler refers to the local seen, so it has to be taken off before this function returns.
  echoremdlg->OnShow = nullptr;
  return seen;
}

// The dialog is reused between openings, so each one has to overwrite what the last one left:
// first Rem with a selection, then Echo without.
TEST_F(WizardTest, EachOpeningSetsCaptionLabelAndFieldAnew) {
  Select("Hallo Welt", 6, 4);
  Opened rem = Open(true);
  EXPECT_EQ(rem.title, "Kodrane - Rem-Wizard");
  EXPECT_EQ(rem.label, "&Kommentar:");
  EXPECT_EQ(rem.field, "Welt");
  EXPECT_TRUE(rem.fieldActive);
  EXPECT_EQ(EchoRemMode, "Rem");

  // A leftover text for the second opening. With nothing selected the field must come up empty,
  // not with "Rest".
  echoremdlg->comment->SetText("Rest");
  Select("Hallo Welt", 0, 0);
  Opened echo = Open(false);
  EXPECT_EQ(echo.title, "Kodrane - Echo-Wizard");
  EXPECT_EQ(echo.label, "&Text zur Ausgabe:");
  EXPECT_EQ(echo.field, "");
  EXPECT_TRUE(echo.fieldActive);
  EXPECT_EQ(EchoRemMode, "Echo");
}

TEST_F(WizardTest, OpenedDialogHasTheFocusInItsFieldWithTheTextSelected) {
  Select("Hallo Welt", 0, 5);
  std::string selected;
  bool focused = false;
  gui::OnNextModal([&](const std::string&) {
    gui::WaitUntilActive(echoremdlg);
    focused = Screen->ActiveControl() == echoremdlg->comment;
    selected = echoremdlg->comment->SelText();
    gui::ClickModalButton("&Abbruch");
  });
  Form1->BitBtn1Click(nullptr);
  EXPECT_TRUE(focused);
  EXPECT_EQ(selected, "Hallo");
}

struct HelpCase {
  const char* name;
  bool rem;
  long context;
};

// Both wizards share the dialog but not the help context, so it has to follow the mode of the
// current opening.
class EchoRemHelp : public WizardTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(EchoRemHelp, ButtonAndF1OpenTheWizardsContext) {
  gui::OnNextModal([](const std::string&) {
    gui::WaitUntilActive(echoremdlg);
    gui::ClickModalButton("&Hilfe");
    gui::PressVirtualKey(echoremdlg, VK_F1);
    gui::ClickModalButton("&Abbruch");
  });
  if (GetParam().rem) Form1->remBtnClick(nullptr);
  else Form1->BitBtn1Click(nullptr);
  EXPECT_EQ(helpContexts, (std::vector<long>{GetParam().context, GetParam().context}));
}

// Echo has context 3 and Rem 10, though the same button and key are used.
INSTANTIATE_TEST_SUITE_P(Contexts, EchoRemHelp,
                         ::testing::Values(HelpCase{"Echo", false, 3}, HelpCase{"Rem", true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardTest, LabelAcceleratorReturnsToTheField) {
  bool back = false;
  gui::OnNextModal([&](const std::string&) {
    gui::WaitUntilActive(echoremdlg);
    gui::PressVirtualKey(echoremdlg, VK_TAB);
    gui::Pump();
    bool left = Screen->ActiveControl() != echoremdlg->comment;
    gui::PressAccelerator(echoremdlg, 'T');
    gui::Pump();
    back = left && Screen->ActiveControl() == echoremdlg->comment;
    gui::ClickModalButton("&Abbruch");
  });
  Form1->BitBtn1Click(nullptr);
  EXPECT_TRUE(back);
}
}  // namespace
