// The frequent-commands wizard: lines built from its pages, inserted at the caret, the switch pairs
// and the buttons that open the other windows.
#include <functional>

#include "platform/win/text.h"
#include "tests/frequent/frequent_fixture.h"
#include "wizards/reference.h"

namespace {
using Frequent = FrequentTest;

// On its first showing the wizard stands on the Dir page, index 5, with the focus on OK; the page
// shown last decides at later showings. Both ways of opening are tried, with a Hide between them
// so that the second check cannot pass on the window left by the first.
TEST_F(Frequent, OpensModelessOnTheDirPageFromMenuAndToolButton) {
  Select("", 0, 0);
  Open();
  ASSERT_TRUE(Form6->IsShown());
  EXPECT_FALSE(Form6->Modal());
  EXPECT_EQ(Form6->FormStyle(), fsStayOnTop);
  EXPECT_EQ(Form6->Caption(), "Kodrane - Wichtige Befehle ");
  EXPECT_EQ(Form6->ClientWidth(), 581);
  EXPECT_EQ(Form6->ClientHeight(), 336);
  EXPECT_EQ(gui::TabCaptions(Form6->TabbedNotebook1), "Verzeichnisse|Copy|Delete|Move|Deltree/Rename|Dir");
  EXPECT_EQ(Form6->TabbedNotebook1->PageIndex(), 5);
  EXPECT_TRUE(gui::WidgetVisible(Form6->dirpath));
  EXPECT_FALSE(gui::WidgetVisible(Form6->mdver));
  EXPECT_EQ(Form6->ActiveControl(), Form6->OK);
  Form6->Hide();
  gui::Click(Form1->SpeedButton3);
  gui::Pump();
  EXPECT_TRUE(Form6->IsShown());
}

// One row of the table: steps runs with the wizard open and before OK is pressed, and line is the
// whole editor text expected afterwards, CR LF included.
struct LineCase {
  // Becomes the last part of the test's name, so GoogleTest needs it unique within the table and
  // made of letters, digits and underscores.
  const char* name;
  // Receives the running fixture, because the lambdas in the table are no members of it and reach
  // Choose through this reference.
  std::function<void(FrequentTest&)> steps;
  const char* line;
};


class Lines : public FrequentTest, public ::testing::WithParamInterface<LineCase> {};

// Each row starts from an empty editor, so the memo holds the built line and nothing else. The
// clipboard is expected empty after an insertion, whereas
// OkWithNothingChosenHidesAndLeavesTheClipboard covers an OK that builds no line and keeps its
// contents.
TEST_P(Lines, AreBuiltAsTheTableSays) {
  Select("", 0, 0);
  Open();
  GetParam().steps(*this);
  PressOk();
  EXPECT_FALSE(Form6->IsShown());
  EXPECT_EQ(Memo(), GetParam().line);
  EXPECT_EQ(Clipboard()->AsText(), "");
}

using F = FrequentTest;
// The blanks in the expected lines are exact. A command word and each of its fields are joined by
// one blank even when a field is empty, and every switch brings its own leading blank, so empty
// fields show up as runs of blanks.
INSTANTIATE_TEST_SUITE_P(
    Wizard, Lines,
    ::testing::Values(
        LineCase{"MdEmpty", [](F& t) { t.Choose(F::kVerzeichnisse, Form6->md); }, "md \r\n"},
        LineCase{"Rd",
                 [](F& t) {
                   t.Choose(F::kVerzeichnisse, Form6->rd);
                   gui::TypeInto(Form6->rdver, "C:\\ALT");
                 },
                 "rd C:\\ALT\r\n"},
        LineCase{"CdThenCdDotDot",
                 [](F& t) {
                   t.Choose(F::kVerzeichnisse, Form6->cd);
                   gui::TypeInto(Form6->cdver, "C:\\DOS");
                   // Ticking cd2 takes the mark away from cd on the same page. The path typed for
                   // cd stays in its field but reaches no line, so the result is "cd.." alone.
                   gui::Tick(Form6->cd2);
                 },
                 "cd..\r\n"},
        LineCase{"CdBackslash", [](F& t) { t.Choose(F::kVerzeichnisse, Form6->cd3); }, "cd\\\r\n"},
        LineCase{"CopyVY",
                 [](F& t) {
                   t.Choose(F::kCopy, Form6->copy);
                   gui::TypeInto(Form6->copysource, "a.txt");
                   gui::TypeInto(Form6->copydest, "b.txt");
                   gui::Tick(Form6->copyv);
                   gui::Tick(Form6->copyy);
                 },
                 "copy a.txt b.txt /V /Y\r\n"},
        LineCase{"CopyNoSwitch",
                 [](F& t) {
                   t.Choose(F::kCopy, Form6->copy);
                   gui::TypeInto(Form6->copysource, "a.txt");
                   gui::TypeInto(Form6->copydest, "b.txt");
                 },
                 "copy a.txt b.txt\r\n"},
        LineCase{"CopyMinusY",
                 [](F& t) {
                   // Both paths stay empty: "copy " + "" + " " + "" + " /-Y" gives three blanks
                   // between the word and the switch.
                   t.Choose(F::kCopy, Form6->copy);
                   gui::Tick(Form6->copyy2);
                 },
                 "copy   /-Y\r\n"},
        LineCase{"DelP",
                 [](F& t) {
                   t.Choose(F::kDelete, Form6->delete_);
                   gui::TypeInto(Form6->delpath, "*.bak");
                   gui::Tick(Form6->delp);
                 },
                 "del *.bak /P\r\n"},
        LineCase{"MoveMinusY",
                 [](F& t) {
                   t.Choose(F::kMove, Form6->move);
                   gui::TypeInto(Form6->movesource, "x");
                   gui::TypeInto(Form6->movedest, "y");
                   gui::Tick(Form6->movey2);
                 },
                 "move x y /-Y\r\n"},
        LineCase{"DeltreeY",
                 [](F& t) {
                   t.Choose(F::kDeltreeRename, Form6->deltree);
                   gui::TypeInto(Form6->deltreepath, "C:\\TMP");
                   gui::Tick(Form6->deltreey);
                 },
                 "Deltree C:\\TMP /Y\r\n"},
        LineCase{"RenAsTyped",
                 [](F& t) {
                   t.Choose(F::kDeltreeRename, Form6->ren);
                   // Blanks and quotes pass through untouched. "Ren " followed by the field's own
                   // leading blank makes two blanks, and the field's trailing blank plus the
                   // separator makes two more before %1.
                   gui::TypeInto(Form6->rensource, " \"a b\" ");
                   gui::TypeInto(Form6->rendest, "%1");
                 },
                 "Ren  \"a b\"  %1\r\n"},
        LineCase{"DirNoSwitchEndsInBlank",
                 [](F& t) {
                   // Dir puts a blank after its path whether or not a switch follows: "Dir " +
                   // "C:\" + " ". The copy line has no such blank at its end, so the two must not
                   // be unified.
                   t.Choose(F::kDir, Form6->dir);
                   gui::TypeInto(Form6->dirpath, "C:\\");
                 },
                 "Dir C:\\ \r\n"},
        LineCase{"DirPW",
                 [](F& t) {
                   // The blank after the path and the one in front of "/P" add up to two; between
                   // "/P" and "/W" there is just one.
                   t.Choose(F::kDir, Form6->dir);
                   gui::TypeInto(Form6->dirpath, "C:\\");
                   gui::Tick(Form6->dirp);
                   gui::Tick(Form6->dirw);
                 },
                 "Dir C:\\  /P /W\r\n"},
        LineCase{"DirAllPlainSwitches",
                 [](F& t) {
                   t.Choose(F::kDir, Form6->dir);
                   // Ticked in the order B, L, S, P but written as P, S, L, B: the line follows a
                   // fixed order, not that of the clicks. The /W box is left out because ticking
                   // dirb disables it.
                   for (TCheckBox* b : {Form6->dirb, Form6->dirl, Form6->dirs, Form6->dirp}) gui::Tick(b);
                 },
                 "Dir   /P /S /L /B\r\n"},
        LineCase{"DirAO",
                 [](F& t) {
                   // The letters are copied with their trailing blank: "Dir " + "x" + " " + " /A:"
                   // + "H S " + " /O:" + "N ". That is where the double blank before "/O:" and the
                   // single one at the end come from.
                   t.Choose(F::kDir, Form6->dir);
                   gui::TypeInto(Form6->dirpath, "x");
                   gui::Tick(Form6->dira);
                   gui::TypeInto(Form6->diraoptions, "H S ");
                   gui::Tick(Form6->diro);
                   gui::TypeInto(Form6->dirooptions, "N ");
                 },
                 "Dir x  /A:H S  /O:N \r\n"},
        LineCase{"DirAEmpty",
                 [](F& t) {
                   // A ticked box with no letters still writes its bare "/A:"; the empty field
                   // does not suppress the switch.
                   t.Choose(F::kDir, Form6->dir);
                   gui::Tick(Form6->dira);
                 },
                 "Dir   /A:\r\n"},
        LineCase{"LettersUnusedWhileBoxUnchecked",
                 [](F& t) {
                   t.Choose(F::kDir, Form6->dir);
                   gui::Tick(Form6->diro);
                   gui::TypeInto(Form6->dirooptions, "N ");
                   // This second tick unchecks the box again. "N " is still in the field, but the
                   // box decides whether "/O:" is written, so only "Dir " + "" + " " remains.
                   gui::Tick(Form6->diro);
                 },
                 "Dir  \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Command buttons on different pages do not exclude each other, so one OK can insert several
// lines. They are chosen here as dir, copy, md and come out as md, copy, dir, which shows that the
// order of choosing has no influence.
TEST_F(Frequent, ThreeCommandsLandInTableOrderAndOnlyTheirButtonsAreReset) {
  Select("", 0, 0);
  Open();
  Choose(kDir, Form6->dir);
  gui::TypeInto(Form6->dirpath, "*.bat");
  gui::Tick(Form6->dirp);
  Choose(kCopy, Form6->copy);
  gui::TypeInto(Form6->copysource, "a");
  gui::TypeInto(Form6->copydest, "b");
  Choose(kVerzeichnisse, Form6->md);
  gui::TypeInto(Form6->mdver, "NEU");
  PressOk();
  EXPECT_EQ(Memo(), "md NEU\r\ncopy a b\r\nDir *.bat  /P\r\n");
  EXPECT_FALSE(Form6->md->Checked());
  EXPECT_FALSE(Form6->copy->Checked());
  EXPECT_FALSE(Form6->dir->Checked());
  // Just the command buttons are cleared by OK. Switches and paths survive, so the same command
  // can be inserted again by ticking its button alone.
  EXPECT_TRUE(Form6->dirp->Checked());
  EXPECT_EQ(Form6->mdver->Text(), "NEU");
  EXPECT_EQ(Form6->dirpath->Text(), "*.bat");

  // Shown again on the page last shown, with the fields as they were; a second OK inserts nothing.
  Open();
  EXPECT_EQ(Form6->TabbedNotebook1->PageIndex(), int(kVerzeichnisse));
  EXPECT_TRUE(gui::WidgetVisible(Form6->mdver));
  EXPECT_EQ(gui::NativeText(Form6->copysource), "a");
  // All command buttons were cleared by the first OK, so this one finds no command to build and
  // the memo stays as it was, despite the filled fields.
  PressOk();
  EXPECT_EQ(Memo(), "md NEU\r\ncopy a b\r\nDir *.bat  /P\r\n");
}

// The clipboard gets a known text after the wizard is open, so any write to it during OK would be
// seen.
TEST_F(Frequent, OkWithNothingChosenHidesAndLeavesTheClipboard) {
  Select("abc", 1, 0);
  Open();
  Clipboard()->SetAsText("behalten");
  PressOk();
  EXPECT_FALSE(Form6->IsShown());
  EXPECT_EQ(Memo(), "abc");
  EXPECT_EQ(Clipboard()->AsText(), "behalten");
}

TEST_F(Frequent, LinesSplitTheEditorLineAtTheCaretAndReplaceTheSelection) {
  // The selection is the "XXX" at position 3. It is replaced by both lines, and "nach" moves to a
  // line of its own because the last inserted line ends in CR LF.
  Select("vorXXXnach", 3, 3);
  Open();
  Choose(kVerzeichnisse, Form6->cd3);
  Choose(kDir, Form6->dir);
  PressOk();
  EXPECT_EQ(Memo(), "vorcd\\\r\nDir  \r\nnach");
  // The caret ends behind the inserted text: 3 for "vor", 5 for "cd\" with CR LF, 7 for "Dir" with
  // two blanks and CR LF. That is 15, right in front of "nach".
  EXPECT_EQ(Form1->memo1->SelStart(), 3 + 5 + 7);
}

// Unlike OK, leaving by Escape clears no command button. The rd chosen before is therefore still
// pending at the next showing, and Enter on the OK button inserts it without any new choice.
TEST_F(Frequent, CancelKeepsTheChoiceForTheNextOk) {
  Select("", 0, 0);
  Open();
  Choose(kVerzeichnisse, Form6->rd);
  gui::TypeInto(Form6->rdver, "ALT");
  gui::WaitUntilActive(Form6);
  gui::PressVirtualKey(Form6->rdver, VK_ESCAPE);
  gui::Pump();
  EXPECT_FALSE(Form6->IsShown());
  EXPECT_EQ(Memo(), "");
  EXPECT_TRUE(Form6->rd->Checked());
  Open();
  gui::WaitUntilActive(Form6);
  gui::PressVirtualKey(Form6->OK, VK_RETURN);
  gui::Pump();
  EXPECT_FALSE(Form6->IsShown());
  EXPECT_EQ(Memo(), "rd ALT\r\n");
}

// The limit of 255 characters holds for each line including its CR LF, not for the whole
// insertion: the memo ends up with 255 + 255 + 7 = 517 characters.
TEST_F(Frequent, ALineIsCutAt255WithItsCrLfLast) {
  Select("", 0, 0);
  Open();
  Choose(kVerzeichnisse, Form6->md);
  Form6->mdver->SetText(Digits(252));  // "md " + 252 = 255: no room for the CR LF
  Choose(kCopy, Form6->copy);
  // "copy " takes 5 of the 255 characters, so 250 digits remain. The blank, the destination and
  // the CR LF behind them are all lost.
  Form6->copysource->SetText(Digits(260));
  Choose(kDir, Form6->dir);
  PressOk();
  std::string md = "md " + Digits(252);
  std::string copy = ("copy " + Digits(260)).substr(0, 255);
  // Each line continues the one before it.
  EXPECT_EQ(Memo(), md + copy + "Dir  \r\n");
}

// A switch box and the controls whose enabled state depends on it.
struct ToggleCase {
  const char* name;
  Frequent::Page page;
  // Box and partners are functions rather than pointers, so that Form6 is read while the test runs
  // and not when the table is built, which happens before the test has opened its windows.
  std::function<TCheckBox*()> box;
  std::function<std::vector<TControl*>()> partners;
};

class Partners : public FrequentTest, public ::testing::WithParamInterface<ToggleCase> {};

// Expectations are relative to the state found at the start, because partners differ there: copyy2
// starts enabled and is switched off by the tick, while diraoptions starts disabled and is
// switched on. The second tick must restore both kinds.
TEST_P(Partners, AClickFlipsThePartnersEnabledFlag) {
  const ToggleCase& k = GetParam();
  Open();
  ShowPage(k.page);
  TCheckBox* box = k.box();
  std::vector<bool> before;
  for (TControl* c : k.partners()) before.push_back(c->Enabled());
  gui::Tick(box);
  ASSERT_TRUE(box->Checked());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(k.partners()[i]->Enabled(), !before[i]) << i;
  gui::Tick(box);
  ASSERT_FALSE(box->Checked());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(k.partners()[i]->Enabled(), before[i]) << i;
}

// Exclusive switches need a row in each direction, since each box has to disable the other. The A
// and O boxes instead govern their letters field together with the button that opens its picker.
INSTANTIATE_TEST_SUITE_P(
    Wizard, Partners,
    ::testing::Values(
        ToggleCase{"CopyY", Frequent::kCopy, [] { return Form6->copyy; }, [] { return std::vector<TControl*>{Form6->copyy2}; }},
        ToggleCase{"CopyMinusY", Frequent::kCopy, [] { return Form6->copyy2; }, [] { return std::vector<TControl*>{Form6->copyy}; }},
        ToggleCase{"MoveY", Frequent::kMove, [] { return Form6->movey; }, [] { return std::vector<TControl*>{Form6->movey2}; }},
        ToggleCase{"MoveMinusY", Frequent::kMove, [] { return Form6->movey2; }, [] { return std::vector<TControl*>{Form6->movey}; }},
        ToggleCase{"DirW", Frequent::kDir, [] { return Form6->dirw; }, [] { return std::vector<TControl*>{Form6->dirb}; }},
        ToggleCase{"DirB", Frequent::kDir, [] { return Form6->dirb; }, [] { return std::vector<TControl*>{Form6->dirw}; }},
        ToggleCase{"DirA", Frequent::kDir, [] { return Form6->dira; },
                   [] { return std::vector<TControl*>{Form6->diraoptions, Form6->BitBtn2}; }},
        ToggleCase{"DirO", Frequent::kDir, [] { return Form6->diro; },
                   [] { return std::vector<TControl*>{Form6->dirooptions, Form6->BitBtn1}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling the partner is what keeps a pair exclusive: /Y and /-Y cannot both reach a line
// because the second box no longer takes clicks. To change over, the ticked box must first be
// unticked.
TEST_F(Frequent, APairNeverHoldsTwoTicksAndTheLettersStayWhenUnticked) {
  Open();
  ShowPage(kCopy);
  gui::Tick(Form6->copyy);
  gui::Tick(Form6->copyy2);  // disabled: the click does nothing
  EXPECT_TRUE(Form6->copyy->Checked());
  EXPECT_FALSE(Form6->copyy2->Checked());
  ShowPage(kDir);
  EXPECT_FALSE(Form6->diraoptions->Enabled());
  EXPECT_FALSE(Form6->BitBtn2->Enabled());
  gui::Tick(Form6->dira);
  gui::TypeInto(Form6->diraoptions, "H ");
  gui::Tick(Form6->dira);
  EXPECT_FALSE(Form6->diraoptions->Enabled());
  // Unticking disables the field without emptying it, so the letters are back in use as soon as
  // the box is ticked again.
  EXPECT_EQ(Form6->diraoptions->Text(), "H ");
}

// The /Y of deltree has no opposite switch and hence no row in the Partners table. The enabled
// flags of all controls the form owns are compared instead, deltreey itself included.
TEST_F(Frequent, DeltreeYChangesNoOtherControl) {
  Open();
  ShowPage(kDeltreeRename);
  std::vector<bool> before;
  // Components that are no controls have no enabled flag and are skipped by the cast. Both loops
  // walk the same list in the same order, so equal positions in the two vectors mean the same
  // control.
  for (int i = 0; i < Form6->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(Form6->Components(i))) before.push_back(c->Enabled());
  gui::Tick(Form6->deltreey);
  EXPECT_TRUE(Form6->deltreey->Checked());
  std::vector<bool> after;
  for (int i = 0; i < Form6->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(Form6->Components(i))) after.push_back(c->Enabled());
  EXPECT_EQ(before, after);
}

TEST_F(Frequent, ButtonsOpenThePickersTheReferenceAndTheDirectoriesDialog) {
  Open();
  // The two picker buttons are disabled until their boxes are ticked, so without these ticks the
  // clicks below would open nothing.
  gui::Tick(Form6->dira);
  gui::Tick(Form6->diro);
  gui::Click(Form6->BitBtn2);
  gui::Pump();
  EXPECT_TRUE(attribute->IsShown());
  gui::Click(Form6->BitBtn1);
  gui::Pump();
  EXPECT_TRUE(attrib->IsShown());
  gui::Click(Form6->BitBtn3);
  gui::Pump();
  EXPECT_TRUE(Form2->IsShown());
  EXPECT_EQ(Form6->BitBtn3->Caption(), "&Befehlsref.");
  // A ModalResult ends a modal showing, but the wizard is modeless and stays open after this
  // click; BitBtn4 and cancel are still clicked on it below.
  EXPECT_EQ(Form6->BitBtn3->ModalResult(), mrIgnore);

  bool modal = false;
  // The handler has to be set before the click, as the dialog runs its own loop and is closed
  // again by the time control returns. For the same reason its modal state is read in here; the
  // flag also stays false if no dialog opens at all.
  gui::OnNextModal([&](const std::string& title) {
    modal = DirDlg->Modal();
    EXPECT_EQ(title, "Kodrane - Oft genutzte Verzeichnisse");
    gui::WaitUntilActive(DirDlg);
    gui::PressEscapeInModal();
  });
  gui::Click(Form6->BitBtn4);
  gui::Pump(50);
  EXPECT_TRUE(modal);
  EXPECT_FALSE(DirDlg->IsShown());
  // Hiding the wizard leaves the windows it opened.
  gui::Click(Form6->cancel);
  gui::Pump();
  EXPECT_FALSE(Form6->IsShown());
  EXPECT_TRUE(attribute->IsShown());
  EXPECT_TRUE(attrib->IsShown());
  EXPECT_TRUE(Form2->IsShown());
}

// Only the page shown answers: "&cd" and "&md" lie on the hidden first page, "&Move" on another.
TEST_F(Frequent, AcceleratorsReachOnlyThePageShown) {
  Open();
  ShowPage(kCopy);
  gui::WaitUntilActive(Form6);
  gui::Focus(Form6->copysource);
  // Two commands carry this letter, but both lie on hidden pages, so the key must tick neither of
  // them.
  gui::PressAccelerator(Form6->copysource, 'M');
  gui::Pump();
  EXPECT_FALSE(Form6->md->Checked());
  EXPECT_FALSE(Form6->move->Checked());
  // Here a visible and a hidden button share the letter: "copy" on the page shown has to win over
  // "&cd" on the first page, and it takes the focus from the source field as well.
  gui::PressAccelerator(Form6->copysource, 'C');
  gui::Pump();
  EXPECT_TRUE(Form6->copy->Checked());
  EXPECT_FALSE(Form6->cd->Checked());
  EXPECT_TRUE(Form6->copy->Focused());
}

// A label cannot hold the focus itself; its accelerator passes it on to the control named by
// FocusControl. The last check ties the observed move to that link.
TEST_F(Frequent, LabelsAcceleratorsFocusTheirFields) {
  Open();
  ShowPage(kCopy);
  gui::WaitUntilActive(Form6);
  gui::Focus(Form6->copysource);
  gui::PressAccelerator(Form6->copysource, 'N');
  gui::Pump();
  EXPECT_TRUE(Form6->copydest->Focused());
  EXPECT_EQ(Form6->Label2->FocusControl(), Form6->copydest);
}
}  // namespace
